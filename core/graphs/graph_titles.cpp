#include "core/graphs/graph_titles.h"

#include <array>
#include <optional>

#include "core/lang/language_record.h"

namespace zarvex {
namespace {

// A title is either an entry of the language record or a text no language changes.
struct TitleSource {
  std::optional<int> entry;
  std::string_view fixed;
};

constexpr std::array<TitleSource, 15> kTitles = {{
    {39, {}},
    {40, {}},
    {41, {}},
    {42, {}},
    {43, {}},
    {44, {}},
    {45, {}},
    {46, {}},
    {std::nullopt, "Re (w) "},
    {std::nullopt, "Im (w) "},
    {45, {}},  // the stems drawing of the logarithmic response
    {23, {}},
    {79, {}},
    {std::nullopt, "Mikhailov's Godograph"},
    {std::nullopt, "Modified Popov godograph"},
}};

constexpr int kMagnifierEntry = 48;
constexpr int kTooFewPointsEntry = 55;

std::string_view Entry(Language language, int index) {
  // The record's texts are static, so the views outlive the record.
  return LanguageRecord(LanguageNumber(language))[index];
}

}  // namespace

std::string_view GraphTitle(int graphKind, Language language) {
  const bool known = graphKind >= 0 && graphKind < static_cast<int>(kTitles.size());
  const TitleSource& source = kTitles[known ? static_cast<std::size_t>(graphKind) : 0];
  return source.entry ? Entry(language, *source.entry) : source.fixed;
}

AxisNames GraphAxisNames(int graphKind) {
  switch (graphKind) {
    case 3:
      return {"Re W(jw)", "Im W(jw)"};
    case 12:
      return {"Re s", "Im s"};
    case 13:
      return {"U(w) = Re Q(jw)", "V(w) = Im Q(jw)"};
    case 14:
      return {"Re W(jw)", "w*Im W(jw)"};
    default:
      return {};
  }
}

std::string_view GraphTitleEnglish(int graphKind) {
  return GraphTitle(graphKind, Language::kEnglish);
}

std::string_view MagnifierSlotName(Language language) {
  return Entry(language, kMagnifierEntry);
}

std::string_view TooFewPointsMessage(Language language) {
  return Entry(language, kTooFewPointsEntry);
}

}  // namespace zarvex
