#include "stats/stats_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "stats/stat_rows.h"
#include "ui/convert.h"

namespace kn::stats {
namespace {

constexpr std::string_view kHeader1 = "[Krestiki-noliki]";
constexpr std::string_view kHeader2 = "; Statistics file, version 1.2";

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

[[noreturn]] void Refuse(const std::string& path, int row, const std::string& what) {
  throw LayoutError("Файл " + Quoted(path) + " не является файлом статистики: строка " +
                    std::to_string(row) + ": " + what + ".");
}

void CheckValue(const StatRow& row, std::string_view value, const std::string& path) {
  switch (row.form) {
    case ValueForm::kInteger:
    case ValueForm::kPercent:
    case ValueForm::kCount: {
      std::int32_t number = 0;
      if (!ui::TryStrToInt(value, number))
        Refuse(path, row.row, Quoted(value) + " не является целым числом");
      if (row.form == ValueForm::kCount && number < 0)
        Refuse(path, row.row, "счётчик не может быть отрицательным");
      return;
    }
    case ValueForm::kTime: {
      std::int64_t ms = 0;
      if (value != row.reset && !ui::TryStrToTime(value, ms))
        Refuse(path, row.row, Quoted(value) + " не является временем");
      return;
    }
    case ValueForm::kDate:
      return;  // dates are only shown, never read back
  }
}

bool IsKey(std::string_view name) {
  for (const StatRow& row : kStatRows)
    if (SameKey(name, row.key)) return true;
  return false;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string_view NameOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view{} : line.substr(0, eq);
}

std::string_view ValueOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(eq + 1);
}

// Keys are ASCII, so ASCII case folding is the whole comparison.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::vector<std::string> ReadLinesFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string bytes;
  bool ok = fd >= 0;
  char buffer[16384];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;  // a directory or a read error fails here
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (fd >= 0) ::close(fd);
  if (!ok) throw FileOpenError("Не удаётся открыть файл " + Quoted(path) + ".");
  return SplitLines(bytes);
}

void CheckLayout(const std::vector<std::string>& lines, const std::string& path) {
  if (lines.size() < static_cast<std::size_t>(kLastKeyRow))
    Refuse(path, static_cast<int>(lines.size()) + 1,
           "файл короче " + std::to_string(kLastKeyRow) + " строк");
  for (int row = 1; row < kFirstKeyRow; ++row)
    if (IsKey(NameOf(lines[row - 1]))) Refuse(path, row, "строка заголовка содержит ключ");
  for (const StatRow& row : kStatRows) {
    const std::string& line = lines[row.row - 1];
    if (!SameKey(NameOf(line), row.key))
      Refuse(path, row.row, "ожидался ключ " + Quoted(row.key));
    CheckValue(row, ValueOf(line), path);
  }
}

void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  const std::string temp = path + ".tmp";
  auto fail = [&] {
    std::remove(temp.c_str());
    throw ui::Error("Не удаётся создать файл " + Quoted(path) + ".");
  };
  const int fd = path.empty() ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw ui::Error("Не удаётся создать файл " + Quoted(path) + ".");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool written = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) fail();
  if (std::rename(temp.c_str(), path.c_str()) != 0) fail();
}

std::vector<std::string> FreshLines() {
  std::vector<std::string> lines{std::string(kHeader1), std::string(kHeader2)};
  for (const StatRow& row : kStatRows) lines.push_back(std::string(row.key) + "=" + std::string(row.reset));
  return lines;
}

}  // namespace kn::stats
