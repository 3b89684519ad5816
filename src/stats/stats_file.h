#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/error.h"

namespace kn::stats {

// A file that cannot be opened for reading.
class FileOpenError : public ui::Error {
 public:
  using ui::Error::Error;
};

// A file that opens but does not hold the statistics layout; nothing of it is taken.
class LayoutError : public ui::Error {
 public:
  using ui::Error::Error;
};

// Cuts bytes into lines at CR, LF and CR LF; a NUL ends the text, and text after the last
// line break does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

std::string_view NameOf(std::string_view line);
std::string_view ValueOf(std::string_view line);
bool SameKey(std::string_view a, std::string_view b);

std::vector<std::string> ReadLinesFile(const std::string& path);
// Throws LayoutError naming the file, the line and what is wrong with it.
void CheckLayout(const std::vector<std::string>& lines, const std::string& path);
// Writes every line followed by CR LF through a temporary file beside the target and a
// rename, so a crash or a full disk never leaves half a file.
void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines);

// The content of a fresh statistics file: our two header lines, then every key with its
// reset value in row order.
std::vector<std::string> FreshLines();

}  // namespace kn::stats
