// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kn::stats {

// A real statistics file is about 1 KB; anything past this is not one.
inline constexpr std::size_t kMaxStatsFileBytes = 1 << 20;

// The bytes of a statistics file, read without ever waiting or growing without bound: only
// a regular file of at most kMaxStatsFileBytes is read. Throws FileOpenError naming the
// file and the cause.
std::string ReadStatsFileBytes(const std::string& path);
// The same for any file the game reads whole, with its own bound (whole MiB).
std::string ReadFileBytes(const std::string& path, std::size_t max_bytes);

// Reads a regular file of any size from start to end, a piece at a time, handing each piece
// to take: memory stays bounded however large the file. A hole of a sparse file is never read
// (the system would fill memory with its zeros): take_zeros gets the number of zero bytes it
// holds instead. Throws FileOpenError as ReadFileBytes does.
void ReadFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take,
                      const std::function<void(std::uint64_t)>& take_zeros);

// Makes the memory pages of a large new buffer in one go. Touched page by page, megabytes
// cost more in page faults than reading or parsing them (tenfold on a virtual machine).
// Only a hint: where the system cannot, the pages come as they are touched.
void PrefaultForWriting(void* data, std::size_t size);

}  // namespace kn::stats
