#pragma once

#include <QDialog>
#include <QImage>
#include <string>
#include <vector>

#include "core/analysis/d_decomposition.h"
#include "core/lang/language.h"

class QLabel;

namespace zarvex::app {

class DDecompositionPictureWidget;

// "D Composition" (TDComForm): the plane of the two varied parameters painted by the number of
// right roots in each cell, a colour legend, and while the left button is held on the picture
// the parameter values under the mouse. Made for one map and freed when it closes.
class DDecompositionWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPictureWidth = 480;
  static constexpr int kPictureHeight = 360;

  // `names`: the first parameter's (x) then the second's (y).
  DDecompositionWindow(const DDecompositionMap& map, const std::vector<std::string>& names,
                       Language language, QWidget* parent = nullptr);

  [[nodiscard]] const QImage& Picture() const { return picture_; }
  // Where the picture widget lies, to aim the mouse at it.
  [[nodiscard]] QWidget* PictureWidget() const;

 private:
  friend class DDecompositionPictureWidget;
  void PaintMap(const DDecompositionMap& map);
  void ReadOut(QPoint pixel);
  QWidget* BuildLegend(Language language);

  DDecompositionPicture geometry_;
  QImage picture_;
  DDecompositionPictureWidget* pictureWidget_ = nullptr;
  QLabel* px_ = nullptr;
  QLabel* py_ = nullptr;
};

// Shows the map modally over `parent`; returns when the user closes the window.
void ShowDDecompositionWindow(const DDecompositionMap& map, const std::vector<std::string>& names,
                              Language language, QWidget* parent);

}  // namespace zarvex::app
