#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "core/graphs/line_art.h"

namespace zarvex::app {

// The black pixels of a picture that has only black and white ones; nullopt for any other
// picture (a pasted photograph is no line art and must not lose its greys).
std::optional<LineArt> LineArtOf(const QImage& picture);

// Black on white.
QImage ImageOf(const LineArt& art);

}  // namespace zarvex::app
