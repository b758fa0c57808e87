/*
 * Converts between UTF-8, Windows-1251 bytes and the length-prefixed form in byte buffers; text
 * from either encoding passes through FromCp1251, which does the cutting.
 */
#include "core/text/short_string.h"

#include "core/text/cp1251.h"

namespace zarvex {

ShortString ShortString::FromUtf8(std::string_view utf8) {
  return FromCp1251(Utf8ToCp1251(utf8));
}

ShortString ShortString::FromCp1251(std::string_view cp1251) {
  ShortString s;
  s.bytes_ = std::string(cp1251.substr(0, kMaxLength));
  return s;
}

std::string ShortString::ToUtf8() const {
  return Cp1251ToUtf8(bytes_);
}

void ShortString::AppendTo(std::vector<std::uint8_t>& out) const {
  // The cast loses nothing: FromCp1251 cuts at 255 and ReadFrom takes its length from one byte.
  out.push_back(static_cast<std::uint8_t>(bytes_.size()));
  out.insert(out.end(), bytes_.begin(), bytes_.end());
}

std::optional<ShortString> ShortString::ReadFrom(std::span<const std::uint8_t> data,
                                                 std::size_t& pos) {
  if (pos >= data.size()) return std::nullopt;
  const std::size_t length = data[pos];
  // Cannot wrap, as pos < size here; 5 bytes, pos 2 and length 3 leave 2, so it fails.
  if (data.size() - pos - 1 < length) return std::nullopt;
  ShortString s;
  const auto first = data.begin() + static_cast<std::ptrdiff_t>(pos + 1);
  s.bytes_.assign(first, first + static_cast<std::ptrdiff_t>(length));
  pos += 1 + length;
  return s;
}

}  // namespace zarvex
