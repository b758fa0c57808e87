#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvex {

// A length byte followed by at most 255 Windows-1251 characters: the form of names, language
// texts and messages in the system's files. Held here as its Windows-1251 bytes.
class ShortString {
 public:
  static constexpr std::size_t kMaxLength = 255;

  ShortString() = default;
  // Converts to Windows-1251 and keeps the first 255 characters.
  static ShortString FromUtf8(std::string_view utf8);
  static ShortString FromCp1251(std::string_view cp1251);

  [[nodiscard]] std::string ToUtf8() const;
  [[nodiscard]] const std::string& Cp1251() const { return bytes_; }
  [[nodiscard]] std::size_t Length() const { return bytes_.size(); }

  // Writes the length byte and the characters.
  void AppendTo(std::vector<std::uint8_t>& out) const;
  // Reads one short string at pos and advances pos; nullopt (pos unchanged) when the data end
  // before the string does.
  static std::optional<ShortString> ReadFrom(std::span<const std::uint8_t> data, std::size_t& pos);

  friend bool operator==(const ShortString&, const ShortString&) = default;

 private:
  std::string bytes_;
};

}  // namespace zarvex
