/*
 * Checks the conversion between Windows-1251 and UTF-8 in both directions. Single bytes are
 * compared with iconv, a few characters with literals, and malformed or unmappable UTF-8 must turn
 * into question marks. Byte 0x98 is left out of the iconv comparison, so its mapping rests on the
 * literal and round-trip tests.
 */
#include "core/text/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace zarvex {
namespace {

// glibc's converter serves as the independent reference for the code page.
std::optional<std::string> IconvToUtf8(const std::string& cp1251) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // iconv takes a pointer to writable input and advances it, so it works on a copy.
  std::string in = cp1251;
  // A UTF-8 character has at most four bytes, so this buffer is large enough.
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  // outLeft counts the unused tail; the difference is the length written.
  out.resize(out.size() - outLeft);
  return out;
}

TEST(Cp1251Test, EveryByteMatchesIconvBothWays) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned; iconv rejects it
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::string> reference = IconvToUtf8(byte);
    ASSERT_TRUE(reference.has_value()) << "iconv has no CP1251 converter or rejects byte " << b;
    EXPECT_EQ(Cp1251ToUtf8(byte), *reference) << "byte " << b;
    EXPECT_EQ(Utf8ToCp1251(*reference), byte) << "byte " << b;
  }
}

TEST(Cp1251Test, KnownCharacters) {
  struct Case {
    // Unsigned, so that bytes from 0x80 up print as positive numbers in failure messages.
    unsigned char byte;
    const char* utf8;
  };
  const std::vector<Case> cases = {
      {0xC0, "А"}, {0xFF, "я"},        {0xA8, "Ё"}, {0xB8, "ё"},
      {0xB9, "№"}, {0x98, "\xC2\x98"}, {0x88, "€"}, {'A', "A"},
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1251ToUtf8(byte), c.utf8) << "byte " << int{c.byte};
    EXPECT_EQ(Utf8ToCp1251(c.utf8), byte) << "byte " << int{c.byte};
  }
  EXPECT_EQ(Utf8ToCp1251("Привет, мир"), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0");
}

TEST(Cp1251Test, AllBytesRoundTrip) {
  // Holds byte 0 as well, so a conversion that stopped at a NUL would fail here.
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251Test, MissingAndMalformedBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  // A sequence that begins validly and is cut off costs one question mark: E2 82 before A gives
  // ?A. Where the second byte is already not allowed, as in C0 AF or ED A0 80, each byte gets its
  // own.
  const std::vector<Case> cases = {
      {"letter outside the code page", "a\xC3\xA4z", "a?z"},  // U+00E4
      {"CJK ideograph", "\xE6\x97\xA5", "?"},
      {"four-byte character", "\xF0\x9F\x98\x80!", "?!"},
      {"lone continuation byte", "\x80x", "?x"},
      {"sequence cut by the end", "x\xD0", "x?"},
      {"sequence cut by an ASCII byte",
       "\xE2\x82"
       "A",
       "?A"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"UTF-16 surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"invalid lead byte", "\xFF", "?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.expected) << c.name;
}

}  // namespace
}  // namespace zarvex
