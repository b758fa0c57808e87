#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zarvex::app {

class MainWindow;
class WindowSet;

// "Введите описание блоков": one free text per block number, typed into a table, and the
// settings of the labels drawn on the scheme. The texts reach the scheme only through
// "Применить" and "Выход", so a half-typed table never shows on the picture.
class DescriptionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DescriptionsWindow(MainWindow& main, QWidget* parent = nullptr);

  // Rows for the current block count, filled from the scheme's descriptions.
  void Refill();
  // Empties the rows (New and Open start from nothing).
  void ClearTable();
  // The table into the scheme, then the picture redrawn.
  void Apply();
  // "Обновить": rows for the current block count; without blocks the window goes.
  void Update();
  // The "Обновить" button is offered while the bank is visible.
  void SetUpdateOffered(bool offered);

  [[nodiscard]] QTableWidget& Table() const { return *table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLabelSettings();
  void SetMenuChecked(const char* name, bool on);

  MainWindow& main_;
  QTableWidget* table_ = nullptr;
  QCheckBox* descriptionsShown_ = nullptr;
  QCheckBox* namesShown_ = nullptr;
  QRadioButton* namesBelow_ = nullptr;
  QRadioButton* namesAbove_ = nullptr;
  QRadioButton* descriptionsBelow_ = nullptr;
  QRadioButton* descriptionsAbove_ = nullptr;
  QComboBox* fontSize_ = nullptr;
  QPushButton* update_ = nullptr;
};

// Offers the window's "Обновить" while the bank is shown.
DescriptionsWindow& InstallDescriptions(MainWindow& main, WindowSet& windows);

}  // namespace zarvex::app
