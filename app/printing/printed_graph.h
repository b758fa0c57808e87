#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace zarvex::app {

// A pad's text as printed: its lines in its font.
struct PrintedText {
  QString text;
  QFont font;
};

// A comment label as printed: its text with its top-left corner on the picture.
struct PrintedLabel {
  QString text;
  QPoint at;
  QFont font;
};

// Where the pads' lines start on paper.
inline constexpr int kPrintedTextLeft = 70;

// The lines a pad prints: a final line break opens no line of its own.
QStringList PrintedLines(const QString& text);

// The page of the graph viewer as one image: the title's lines from the top, the picture under
// them with every pixel that is not black turned black and the black ground white, the labels
// in black where they stand on the picture, and the comments' lines under the picture. Without
// text and labels it is the picture itself, recoloured.
QImage ComposePrintedGraph(const QImage& screenPicture, const PrintedText& title,
                           const PrintedText& comments, const std::vector<PrintedLabel>& labels);

// The same page drawn by painters: `picture` paints the picture (already black on white) of
// `pictureSize` logical pixels with its top-left corner at the painter's origin. The page is
// laid out in logical pixels, one per screen pixel, whatever device the painter is on.
QSize PrintedGraphSize(QSize pictureSize, const PrintedText& title, const PrintedText& comments);
void PaintPrintedGraph(QPainter& painter, QSize pictureSize,
                       const std::function<void(QPainter&)>& picture, const PrintedText& title,
                       const PrintedText& comments, const std::vector<PrintedLabel>& labels);

}  // namespace zarvex::app
