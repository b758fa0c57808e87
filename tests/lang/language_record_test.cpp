/*
 * Checks the fixed table of interface texts kept for each language, reached by a language number
 * and an entry index. Sampled entries are compared in the three languages side by side, then come
 * the numbering and the codes, and last the limits on index and length. Numbers or indices out of
 * range must throw instead of giving a text.
 */
#include "core/lang/language_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/lang/language.h"

namespace zarvex {
namespace {

// The columns run English, Russian, Romanian, against the language numbers 2, 1, 0, so the records
// are picked by named constant and not by column position.
struct RecordCase {
  int index;
  std::string_view english;
  std::string_view russian;
  std::string_view romanian;
};

// Entries chosen to cover the blanks kept at both ends, the empty entries and the places where
// the three columns differ in shape.
const RecordCase kRecordCases[] = {
    {0, "F1-Help    F2-Menu    Space-HoldBlock    ENTER-PutBlock    ESC-MainMenu",
     "F1-Помощь  F2-Mеню  Пробел-Захват  ENTER-Закрепление  ESC-Выход",
     "F1-Ajutor  F2-Meniu  Пробел-Захват  ENTER-Закрепление  ESC-Выход"},
    {2, " File ", " Файл ", " Fisier "},
    {19, " Clear screen...Del+Del", " Очистить экран... Del+Del", " Stergerea ecranului...Del+Del"},
    {30, "", "", ""},
    {33, " Roman   ", " Румынский ", "   Romana   "},
    {38, "", "", ""},
    {42, " Amplitude phase frequency characteristic", " А Ф Ч Х ", " C A F f "},
    {53, "    Exit", "        Выход", "     Esire "},
    {56, "Not enough space", "Hет места", "Nu-i loc "},
    {79, "Roots field", "", ""},
    {86, " Optim Max A(w)", " Optim Max A(w) ", " Optim Max A(w)"},
};

TEST(LanguageRecordTest, EntriesOfEachLanguageNumber) {
  const LanguageRecord romanian(kRomanianNumber);
  const LanguageRecord russian(kRussianNumber);
  const LanguageRecord english(kEnglishNumber);
  for (const RecordCase& c : kRecordCases) {
    SCOPED_TRACE(c.index);
    // Blanks at either end belong to the text, and an empty entry is a valid result, not an error.
    EXPECT_EQ(english[c.index], c.english);
    EXPECT_EQ(russian[c.index], c.russian);
    EXPECT_EQ(romanian[c.index], c.romanian);
  }
}

TEST(LanguageRecordTest, LanguageNumbersAreRomanianRussianEnglish) {
  EXPECT_EQ(LanguageRecord(0)[78], "Ajutor");
  EXPECT_EQ(LanguageRecord(1)[78], "Помощь");
  EXPECT_EQ(LanguageRecord(2)[78], "Help");
  EXPECT_EQ(LanguageOfNumber(0), Language::kRomanian);
  EXPECT_EQ(LanguageNumber(Language::kRussian), 1);
  EXPECT_THROW(LanguageRecord(3), std::out_of_range);
  EXPECT_THROW(LanguageRecord(-1), std::out_of_range);
  // The codes name the translation files and the help folders.
  EXPECT_STREQ(LanguageCode(Language::kEnglish), "en");
  EXPECT_STREQ(LanguageCode(Language::kRussian), "ru");
  EXPECT_STREQ(LanguageCode(Language::kRomanian), "ro");
}

TEST(LanguageRecordTest, HoldsExactly87EntriesOfAtMost80Characters) {
  for (const int number : {0, 1, 2}) {
    const LanguageRecord record(number);
    // The last valid index is 86. The cast discards the result, as the throw is what counts.
    EXPECT_THROW((void)record[87], std::out_of_range);
    EXPECT_THROW((void)record[-1], std::out_of_range);
    for (int i = 0; i < LanguageRecord::kSize; ++i) {
      const std::string_view text = record[i];
      // Characters, not bytes: count the UTF-8 lead bytes.
      std::size_t chars = 0;
      // Bytes of the form 10xxxxxx continue a character and are not counted: "Ф" is D0 A4 in UTF-8
      // and adds 1, not 2. Counting bytes would charge Cyrillic letters double.
      for (const char c : text)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
      EXPECT_LE(chars, LanguageRecord::kMaxLength) << number << " " << i;
    }
  }
}

}  // namespace
}  // namespace zarvex
