#pragma once

#include <QDialog>
#include <functional>

#include "core/lang/language.h"

class QAction;
class QTableWidget;

namespace zarvex {
class Session;
}

namespace zarvex::app {

// TGridForm, "Параметры": every parameter of every block, one row each, the value column
// editable. A typed value reaches the block through its own parameter-entry operation with the
// dialog answered by the programmatic entry, so the block takes it exactly as from the dialog.
class ParameterTableWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNumberWidth = 75;
  static constexpr int kNameWidth = 300;
  static constexpr int kNormalRowHeight = 18;
  static constexpr int kLargeRowHeight = 24;
  static constexpr int kEmptyRows = 5;
  static constexpr int kValueColumn = 3;

  // blockNames tells the language the block names are shown in.
  ParameterTableWindow(Session& session, std::function<NameLanguage()> blockNames,
                       QWidget* parent = nullptr);

  // Rebuilds the rows from the block list.
  void Refresh();
  // Five empty rows, as after New.
  void Clear();
  // A value typed into the value cell of a row; false when the row has no parameter or the
  // text is not a number (the row then shows the block's value again).
  bool EnterValue(int row, const QString& text);

  [[nodiscard]] QTableWidget& Table() const { return *table_; }
  [[nodiscard]] QAction* KeepOnTop() const { return onTop_; }
  void SetRowHeight(int height);
  // Prints the rows with the scheme file name as the title.
  void Print();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SetKeepOnTop(bool on);

  Session& session_;
  std::function<NameLanguage()> blockNames_;
  QTableWidget* table_ = nullptr;
  QAction* onTop_ = nullptr;
  QAction* popupOnTop_ = nullptr;
  int rowHeight_ = kNormalRowHeight;
  bool filling_ = false;
};

}  // namespace zarvex::app
