/*
 * Checks the fixed texts of the graphs: titles by graph kind and language, axis names by kind, and
 * two messages by language. One table drives the title test, and each row is tried in all three
 * languages. The comparisons are exact, so blanks and spelling are part of what is pinned down.
 */
#include "core/graphs/graph_titles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zarvex {
namespace {

// One graph kind with its title in each language. The views point at string literals, which live
// as long as the program.
struct TitleCase {
  int kind;
  std::string_view english;
  std::string_view russian;
  std::string_view romanian;
};

// Every kind, with the blanks at both ends that belong to the titles.
const TitleCase kTitleCases[] = {
    {0, " Graphics", " Графики ", " Grafice "},
    {1, " Transient process ", " Переходный процесс", " Procesul tranzient"},
    {2, " Phase  plane ", " Фазовая плоскость", " Planul de faza"},
    {3, " Amplitude phase frequency characteristic", " А Ф Ч Х ", " C A F f "},
    {4, " Amplitude phase characteristic", " А Ф Х ", " C A F"},
    {5, " Amplitude frequency characteristic", " А Ч Х ", " C A f"},
    {6, " Logarithmic amplitude frequency response curve", " Л А Ч Х ", " C L A f "},
    {7, " Phase frequency characteristic", " Ф Ч Х ", " C F F "},
    {8, "Re (w) ", "Re (w) ", "Re (w) "},
    {9, "Im (w) ", "Im (w) ", "Im (w) "},
    {10, " Logarithmic amplitude frequency response curve", " Л А Ч Х ", " C L A f "},
    {11, " GarmonicLinearization ", " Гармоническая линеаризация ", " Linearizarea Armonica "},
    {12, "Roots field", "", ""},
    {13, "Mikhailov's Godograph", "Mikhailov's Godograph", "Mikhailov's Godograph"},
    {14, "Modified Popov godograph", "Modified Popov godograph", "Modified Popov godograph"},
    // Kinds no graph uses fall back to the general title.
    {-1, " Graphics", " Графики ", " Grafice "},
    {15, " Graphics", " Графики ", " Grafice "},
};

TEST(GraphTitlesTest, EveryKindInEveryLanguage) {
  for (const TitleCase& c : kTitleCases) {
    // The trace adds the kind to a failure message; without it a failing row of the loop could not
    // be told from the others.
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(GraphTitle(c.kind, Language::kEnglish), c.english);
    EXPECT_EQ(GraphTitle(c.kind, Language::kRussian), c.russian);
    EXPECT_EQ(GraphTitle(c.kind, Language::kRomanian), c.romanian);
    // The English-only function must agree with the general one for each kind in the table,
    // including the fallback for -1 and 15.
    EXPECT_EQ(GraphTitleEnglish(c.kind), c.english);
  }
}

TEST(GraphTitlesTest, ThePlanesOfGodographsAndRootsNameTheirAxes) {
  // Kinds 13 and 14 are both godographs but differ in their Y axis, so they cannot share one pair
  // of names.
  EXPECT_EQ(GraphAxisNames(13).x, "U(w) = Re Q(jw)");
  EXPECT_EQ(GraphAxisNames(13).y, "V(w) = Im Q(jw)");
  EXPECT_EQ(GraphAxisNames(14).y, "w*Im W(jw)");
  EXPECT_EQ(GraphAxisNames(12).x, "Re s");
  EXPECT_EQ(GraphAxisNames(3).y, "Im W(jw)");
  // A characteristic against w says it in its title.
  EXPECT_TRUE(GraphAxisNames(5).x.empty());
  // An empty name means that the axis has none to show.
  EXPECT_TRUE(GraphAxisNames(1).y.empty());
}

TEST(GraphTitlesTest, MagnifierNameAndTooFewPointsFollowTheLanguage) {
  // The magnifier test of the curve slots expects this same spelling as the name of the copied
  // curve, so the two must change together.
  EXPECT_EQ(MagnifierSlotName(Language::kEnglish), "Magnifer");
  EXPECT_EQ(MagnifierSlotName(Language::kRussian), "  Лупа");
  // The leading blanks belong to the text and differ in number between the languages.
  EXPECT_EQ(MagnifierSlotName(Language::kRomanian), "   Lupa");
  EXPECT_EQ(TooFewPointsMessage(Language::kEnglish), "Malovato bydet!");
  EXPECT_EQ(TooFewPointsMessage(Language::kRussian), "Мало точек");
  EXPECT_EQ(TooFewPointsMessage(Language::kRomanian), "Putine Puncte ");
}

}  // namespace
}  // namespace zarvex
