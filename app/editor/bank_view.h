#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "app/pictograms/pictogram_fonts.h"

class QScrollArea;

namespace zarvex::app {

class BankPicture;

// The bank of blocks beside the drawing area: the one-cell elements above, the large blocks in
// their group colours below. Its pictures are its own, so drawing the bank never touches the
// drawing surface.
class BankView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelWidth = 245;
  static constexpr int kSmallScrollHeight = 63;

  explicit BankView(QWidget* parent = nullptr);

  // Draws both pictures (at the zoom of the drawing area).
  void DrawBank();
  void SetZoom(double zoom);
  [[nodiscard]] double Zoom() const { return zoom_; }

  // The keyboard highlight of one entry (small bank for codes 0..21), drawn inverted.
  void SetHighlight(std::optional<int> code);
  [[nodiscard]] std::optional<int> Highlight() const { return highlight_; }

  [[nodiscard]] const QImage& SmallPicture() const { return small_; }
  [[nodiscard]] const QImage& BigPicture() const { return big_; }
  [[nodiscard]] QScrollArea& BigScroll() const { return *bigScroll_; }

 Q_SIGNALS:
  void smallBankClicked(int code);
  void bigBankClicked(int code, Qt::MouseButton button);
  void bigBankHovered(int code);

 private:
  friend class BankPicture;
  void DrawEntry(int code);
  void Clicked(const BankPicture& picture, QPoint logical, Qt::MouseButton button);
  void Hovered(const BankPicture& picture, QPoint logical);

  PictogramFonts fonts_;
  double zoom_ = 1.0;
  QImage small_;
  QImage big_;
  std::optional<int> highlight_;
  QScrollArea* smallScroll_;
  QScrollArea* bigScroll_;
  BankPicture* smallWidget_;
  BankPicture* bigWidget_;
};

}  // namespace zarvex::app
