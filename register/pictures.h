#pragma once

#include <QImage>

namespace zarvex::registration {

inline constexpr int kPictureSize = 32;

// The two 32 by 32 pictures of the document types: shown in the window, written as the BMP files
// the DefaultIcon keys name, and installed as the icons of the two file types.
struct Pictures {
  QImage scheme;
  QImage graph;

  static Pictures Draw();
};

// A small block diagram: input, two blocks and a feedback path.
QImage DrawSchemePicture();
// Coordinate axes with the transient curve of a damped system and its steady value.
QImage DrawGraphPicture();

}  // namespace zarvex::registration
