#pragma once

#include <QColor>
#include <QProgressBar>

namespace zarvex::registration {

// A progress bar drawn as one smooth band inside a sunken frame, without the style's segments or
// percentage text.
class FramedProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit FramedProgressBar(QColor bar, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor bar_;
};

}  // namespace zarvex::registration
