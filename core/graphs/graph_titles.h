#pragma once

#include <string_view>

namespace zarvex {

// The title of a graph kind (0..13) in English, as points files and the viewer caption carry it;
// an unknown kind gets the general title.
std::string_view GraphTitleEnglish(int graphKind);

}  // namespace zarvex
