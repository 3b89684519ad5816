// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What of the game's files the browser's C library lacks. In the page the game folder lies in
// its file system in memory, which the page keeps in the browser's storage; under Node.js the
// tests run over the real files.
#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "files/system_files.h"
#include "files/system_files_posix.h"

namespace kn::stats::os {
namespace {

std::optional<FolderIdentity> IdentityOfDescriptor(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return FolderIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

// The folders this page's games hold; another tab is kept out by the page's Web Lock. A folder is
// let go when its descriptor is closed: an entry whose descriptor names another folder, or none,
// or was just handed out again, is stale. The page runs one thread, and no other open of a folder
// outlasts the call that made it.
struct HeldFolder {
  FolderIdentity identity;
  int descriptor;
};
std::vector<HeldFolder> held;

// The page (src/ui/web) keeps the game folder in the browser's storage: given this, it takes the
// folder there in one transaction.
EM_JS(void, TellThePageSavedWhole, (), {
  if (Module.knSavedWhole) Module.knSavedWhole();
});

}  // namespace

// There is no such rename here, nor links: the page runs one thread, so a name seen free stays
// free until the rename (system_files_posix.cpp).
std::optional<std::error_code> RenameWithoutReplacing(const std::filesystem::path&,
                                                      const std::filesystem::path&) {
  return std::nullopt;
}

std::error_code HoldFolder(int folder) {
  const std::optional<FolderIdentity> identity = IdentityOfDescriptor(folder);
  if (!identity) return {errno, std::generic_category()};
  std::erase_if(held, [folder](const HeldFolder& entry) {
    return entry.descriptor == folder || IdentityOfDescriptor(entry.descriptor) != entry.identity;
  });
  if (std::any_of(held.begin(), held.end(),
                  [&](const HeldFolder& entry) { return entry.identity == identity; }))
    return std::make_error_code(std::errc::operation_would_block);
  held.push_back({*identity, folder});
  return {};
}

// The browser's C library has no names for its error numbers: the number says it.
const char* ErrnoName(int) {
  return nullptr;
}

void SavedWhole() {
  TellThePageSavedWhole();
}

// WebAssembly's memory has no pages to ask for: it is all there once it has grown.
void PrefaultPages(void*, std::size_t) {}

// The browser's file systems keep no holes: the plain read.
DataRun DataFrom(OpenFile&, std::uint64_t offset) {
  return {offset};
}

}  // namespace kn::stats::os
