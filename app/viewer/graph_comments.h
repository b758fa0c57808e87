#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/printing/printed_graph.h"

class QLineEdit;

namespace zarvex::app {

// The viewer's comments panel and the labels it puts on the picture: "C&reate" adds one,
// pressing a label selects it and drags it within the picture, the edit box retypes the
// selected one, "Des&troy" deletes it and "Fo&nt" changes its font. "&Title" and
// "&Main Comments" only ask for the two text pads.
class GraphComments : public QWidget {
  Q_OBJECT

 public:
  // Labels live on `picture`; the panel itself sits in the viewer's layout.
  GraphComments(QWidget& picture, QWidget* parent);

  // The viewer's font dialog.
  void SetFontChooser(std::function<std::optional<QFont>(const QFont&)> chooser);

  QLabel* Create();
  void Select(QLabel* label);
  void DestroySelected();
  void ChooseFontOfSelected();
  // When the viewer closes.
  void DeleteAll();

  [[nodiscard]] QLabel* Selected() const { return selected_; }
  [[nodiscard]] QList<QLabel*> Labels() const;
  [[nodiscard]] QLineEdit* Edit() const { return edit_; }
  [[nodiscard]] QFont LabelFont() const { return font_; }
  // True when a key for `target` belongs to the edit box rather than to the viewer.
  [[nodiscard]] bool TakesKeys(const QWidget* target) const;
  [[nodiscard]] std::vector<PrintedLabel> Printed() const;

 Q_SIGNALS:
  // A label was pressed: the panel should be shown.
  void labelPressed();
  void titleRequested();
  void mainCommentsRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepInside(QLabel& label, QPoint wanted) const;

  QWidget& picture_;
  QLineEdit* edit_;
  QFont font_;
  std::function<std::optional<QFont>(const QFont&)> chooser_;
  QPointer<QLabel> selected_;
  QPointer<QLabel> dragged_;
  QPoint grip_;  // where the dragged label was pressed, in its own pixels
  int created_ = 0;
};

}  // namespace zarvex::app
