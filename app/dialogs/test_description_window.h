#pragma once

#include <QWidget>

#include "core/config/test_schemes.h"

class QLabel;
class QToolButton;

namespace zarvex::app {

// THintForm: what a test scheme shows and how to try it, from the description files of the tests
// folder.
class TestDescriptionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TestDescriptionWindow(QWidget* parent = nullptr);

  // Back at its fixed place and size with the text of a description.
  void Present(const DescriptionWindow& description);
  [[nodiscard]] QLabel& Label() const { return *label_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceLabel(QSize window);

  QToolButton* close_;
  QLabel* label_;
};

}  // namespace zarvex::app
