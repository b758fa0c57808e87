#include "core/graphs/graph_titles.h"

#include <array>

namespace zarvex {

std::string_view GraphTitleEnglish(int graphKind) {
  static constexpr std::array<std::string_view, 14> kTitles = {
      " Graphics",
      " Transient process ",
      " Phase  plane ",
      " Amplitude phase frequency characteristic",
      " Amplitude phase characteristic",
      " Amplitude frequency characteristic",
      " Logarithmic amplitude frequency response curve",
      " Phase frequency characteristic",
      "Re (w) ",
      "Im (w) ",
      " Logarithmic amplitude frequency response curve",
      " GarmonicLinearization ",
      "Roots field",
      "Mikhailov's Godograph",
  };
  if (graphKind < 0 || graphKind >= static_cast<int>(kTitles.size())) return kTitles[0];
  return kTitles[static_cast<std::size_t>(graphKind)];
}

}  // namespace zarvex
