#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvex {

// A settings file in the Windows profile format, held as its lines so that a rewrite keeps
// everything it does not change: comments, unknown sections and keys, even damaged lines.
// Section and key names compare without regard to (ASCII) case; the first section and the first
// key of a name win, as in the Windows profile functions.
class IniFile {
 public:
  IniFile() = default;
  // The text in UTF-8; CR LF and LF line ends are both accepted, and the file keeps its own.
  static IniFile Parse(std::string_view text);
  [[nodiscard]] std::string Text() const;

  // The value with blanks around it removed (and one pair of enclosing quotes); nullopt when the
  // section or the key is missing.
  [[nodiscard]] std::optional<std::string> Value(std::string_view section,
                                                 std::string_view key) const;
  [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const;
  // Written as 1 or 0; read as an integer (any nonzero is true) or as true/false; anything else
  // gives the fallback.
  [[nodiscard]] bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  [[nodiscard]] bool HasSection(std::string_view section) const;

  // Replaces the key's line in place, or adds the key at the end of its section, or adds the
  // section at the end of the file. Line breaks in a value become blanks: a value is one line.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  // Index of the first line of the section's body and one past its last line.
  struct Range {
    std::size_t begin;
    std::size_t end;
  };
  [[nodiscard]] std::optional<Range> FindSection(std::string_view section) const;
  [[nodiscard]] std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

  std::vector<std::string> lines_;
  bool crlf_ = false;
};

// Text of a settings or description file: UTF-8 when the bytes are UTF-8 (a byte-order mark is
// dropped), otherwise Windows-1251 as the system's own files are.
std::string DecodeSettingsText(std::string_view bytes);

// An INI file on disk that is written through on every change, the way the program's settings
// behave: reading a missing file gives the fallbacks, writing creates it.
class ProfileFile {
 public:
  explicit ProfileFile(std::filesystem::path path);

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] bool Exists() const;
  [[nodiscard]] const IniFile& Contents() const { return ini_; }

  [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    return ini_.ReadString(section, key, fallback);
  }
  [[nodiscard]] bool ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ini_.ReadBool(section, key, fallback);
  }
  // False when the file could not be written; the value is kept in memory all the same, so
  // an unwritable settings file never stops the program.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);

  // Reads the file again (another window may have written it).
  void Reload();

  // Why the last write failed, naming the file; empty after a write that succeeded.
  [[nodiscard]] const std::string& LastWriteError() const { return lastWriteError_; }

 private:
  bool Save();

  std::filesystem::path path_;
  IniFile ini_;
  std::string lastWriteError_;
};

// Reads a whole INI file; nullopt when it does not exist or cannot be read.
std::optional<IniFile> LoadIniFile(const std::filesystem::path& path);

}  // namespace zarvex
