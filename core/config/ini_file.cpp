/*
 * Parses settings text into lines, edits single lines, and keeps a file on disk in step with the
 * copy in memory. A lookup runs in two stages: FindSection yields a range of line indexes and
 * FindKey searches it, splitting the lines anew each time, so lines_ is the one state to keep
 * right. ProfileFile changes its IniFile first and then saves the whole text, so whatever reached
 * the disk since the last Reload is replaced.
 */
#include "core/config/ini_file.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>

#include "core/scheme/file_io.h"
#include "core/text/cp1251.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// Folds ASCII letters only, whatever the locale, so the bytes of other UTF-8 letters pass
// unchanged and a Cyrillic name matches only in the same case.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsComment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a section header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  // "[ Path ] x" gives "Path": text after the first "]" is ignored. "[]" is a header too, with an
  // empty name, and still ends the section before it.
  const std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// A "key=value" line; comments, headers and lines without "=" or without a key are none.
std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || IsComment(t) || t.front() == '[') return std::nullopt;
  // The first "=" divides, so a value may hold more of them: "a=b=c" gives the key "a" and the
  // value "b=c".
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(t.substr(0, eq));
  if (key.empty()) return std::nullopt;
  std::string_view value = Trim(t.substr(eq + 1));
  // The size test keeps a lone quote from counting as its own partner. Blanks inside the quotes
  // survive, since trimming is already done.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return KeyLine{key, value};
}

std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      extra = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    // A sequence cut off by the end is rejected before its bytes are read: in a text of 3 bytes, a
    // lead byte E2 at index 1 would need index 3, and 1 + 2 >= 3.
    if (i + extra >= s.size() && extra > 0) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  // One CR LF anywhere makes Text() end each line that way, even when the file mixed both kinds.
  ini.crlf_ = text.find("\r\n") != std::string_view::npos;
  // A final line end adds no empty line: "a\nb\n" and "a\nb" both give two lines, and Text()
  // closes both with a line end.
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ini.lines_.emplace_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return ini;
}

std::string IniFile::Text() const {
  const std::string_view eol = crlf_ ? "\r\n" : "\n";
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += eol;
  }
  return out;
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i]);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    // The next header ends the body, even one that repeats the same name. With headers at 0 and 3
    // and two key lines between them, the range is 1 to 3, end excluded.
    while (end < lines_.size() && !SectionName(lines_[end]))
      ++end;
    return Range{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const auto kv = SplitKeyLine(lines_[i]);
    if (kv && SameName(kv->key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  return std::string(SplitKeyLine(lines_[*line])->value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  auto value = Value(section, key);
  // A key that is present but empty gives an empty string, not the fallback.
  return value ? std::move(*value) : std::string(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  const auto value = Value(section, key);
  if (!value || value->empty()) return fallback;
  if (SameName(*value, "true")) return true;
  if (SameName(*value, "false")) return false;
  // Digits are checked one by one and never converted, so a number of any length is read without
  // overflow: "-007" is true and "+00" false, while "+" alone and "12x" give the fallback.
  std::size_t i = (value->front() == '-' || value->front() == '+') ? 1 : 0;
  if (i == value->size()) return fallback;
  bool nonzero = false;
  for (; i < value->size(); ++i) {
    const char c = (*value)[i];
    if (c < '0' || c > '9') return fallback;
    nonzero = nonzero || c != '0';
  }
  return nonzero;
}

bool IniFile::HasSection(std::string_view section) const {
  return FindSection(section).has_value();
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + "=" + OneLine(value);
  const auto range = FindSection(section);
  if (!range) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
    return;
  }
  if (const auto found = FindKey(*range, key)) {
    // The entire line is replaced, so the key takes the caller's spelling and quotes round the old
    // value go.
    lines_[*found] = line;
    return;
  }
  // After the section's last non-blank line, so that a blank line before the next section stays.
  std::size_t at = range->end;
  // With the header at index 0, "x=1" at 1, a blank line at 2 and the next header at 3, the
  // position moves from 3 to 2. In a section of blank lines alone it stops right below the header.
  while (at > range->begin && Trim(lines_[at - 1]).empty())
    --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string DecodeSettingsText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (IsUtf8(bytes)) return std::string(bytes);
  return Cp1251ToUtf8(bytes);
}

std::optional<IniFile> LoadIniFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    return IniFile::Parse(DecodeSettingsText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

ProfileFile::ProfileFile(fs::path path) : path_(std::move(path)) {
  Reload();
}

bool ProfileFile::Exists() const {
  std::error_code ec;
  return fs::is_regular_file(path_, ec);
}

void ProfileFile::Reload() {
  // A file that is missing or unreadable leaves an empty IniFile, so values held only in memory
  // after a failed write are dropped here.
  ini_ = LoadIniFile(path_).value_or(IniFile());
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  ini_.WriteString(section, key, value);
  return Save();
}

bool ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  ini_.WriteBool(section, key, value);
  return Save();
}

bool ProfileFile::Save() {
  try {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    WriteFileAtomically(path_, ini_.Text());
    lastWriteError_.clear();
    return true;
  } catch (const std::exception& e) {
    lastWriteError_ = e.what();
    return false;
  }
}

}  // namespace zarvex
