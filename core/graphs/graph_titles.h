#pragma once

#include <string_view>

#include "core/lang/language.h"

namespace zarvex {

// The title of a graph kind (0..14) in a language, as the viewer caption and points files carry
// it; an unknown kind gets the general title. Kinds 8, 9, 13 and 14 read the same in every
// language.
std::string_view GraphTitle(int graphKind, Language language);

// What the axes of a graph kind stand for where the title alone does not tell (the plane of a
// godograph or of roots); empty names otherwise.
struct AxisNames {
  std::string_view x;
  std::string_view y;
};
AxisNames GraphAxisNames(int graphKind);

// The title in English.
std::string_view GraphTitleEnglish(int graphKind);

// The name of the slot a magnified stretch is shown in.
std::string_view MagnifierSlotName(Language language);

// What the viewer says when the marked points leave too little to magnify.
std::string_view TooFewPointsMessage(Language language);

}  // namespace zarvex
