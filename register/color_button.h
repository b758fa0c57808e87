#pragma once

#include <QColor>
#include <QPushButton>

namespace zarvex::registration {

// A push button with a coloured face, a bold coloured caption and a raised 3-D frame that sinks
// while it is pressed.
class ColorButton : public QPushButton {
  Q_OBJECT

 public:
  ColorButton(const QString& text, QColor face, QColor caption, QWidget* parent = nullptr);

  [[nodiscard]] QColor FaceColor() const { return face_; }
  [[nodiscard]] QColor CaptionColor() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_;
  QColor caption_;
};

}  // namespace zarvex::registration
