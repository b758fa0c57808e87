#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "core/scheme/advanced_editor.h"

class QAction;
class QMenu;
class QRubberBand;

namespace zarvex::app {

class EditorWiring;
class FileDialogs;
class MainWindow;

// The advanced editor on the screen: the rubber band, the dragged drop rectangle, the drop menu
// (copy, move, cancel) and the context menu, over the core's AdvancedEditor.
class AdvancedEditorView : public QObject {
  Q_OBJECT

 public:
  AdvancedEditorView(MainWindow& main, AdvancedEditor& advanced, EditorWiring& wiring,
                     FileDialogs& dialogs);
  ~AdvancedEditorView() override;

  // The `editor` speed button (and the menu item that presses it).
  void Switch(bool on);
  // Save, Print, Open and New leave the advanced editor first.
  void Leave();

  // The mouse on the drawing surface, in its logical pixels.
  void Pressed(QPoint pixel, Qt::MouseButton button);
  void Moved(QPoint pixel);
  void Released(QPoint pixel, Qt::MouseButton button);

  // The speed buttons.
  void CutClick();
  void CopyClick();
  void PasteClick();
  void DeleteClick();
  // Ctrl with a key: X and C cut and copy a selection, V pastes where the mouse was last
  // pressed. True for these keys, selection or not, so they reach nothing else.
  bool Key(int qtKey);

  [[nodiscard]] QMenu& DropMenu() const { return *dropMenu_; }
  [[nodiscard]] QMenu& ContextMenu() const { return *contextMenu_; }
  // A menu item by its name ("N11", "G05", ...).
  [[nodiscard]] QAction* Item(const QString& name) const;
  [[nodiscard]] const PixelRect& Band() const { return band_; }
  [[nodiscard]] const PixelRect& DropRect() const { return drop_; }
  [[nodiscard]] bool Dragging() const { return dragging_; }
  [[nodiscard]] bool DropPending() const { return dropPending_; }
  // The items of the selection that get an outline, where the selection was made.
  [[nodiscard]] const SelectedItems& Items() const { return items_; }

  // Where a menu opens; replaced by the tests, which have no screen to show a menu on.
  std::function<void(QMenu&, QPoint global)> openMenu;

 private:
  void BuildMenus();
  void ConnectButtons();
  void ShowRect(QRubberBand& widget, const PixelRect& rect);
  void EndDrag();
  void ClearBand();
  void AfterChange();
  void SetSelectionButtons(bool on);
  // Outlines the selected items shifted as the drop rectangle is from the band.
  void ShowOutlines(QPoint by);
  [[nodiscard]] QPoint Global(QPoint pixel) const;

  MainWindow& main_;
  AdvancedEditor& advanced_;
  EditorWiring& wiring_;
  FileDialogs& dialogs_;
  QRubberBand* bandWidget_;
  QRubberBand* dropWidget_;
  QMenu* dropMenu_;
  QMenu* contextMenu_;
  PixelRect band_;
  PixelRect drop_;
  SelectedItems items_;
  PixelPoint press_;
  QPoint dragOrigin_;
  QPoint lastPress_;
  bool bandInProgress_ = false;
  bool dragging_ = false;
  bool dropPending_ = false;
};

}  // namespace zarvex::app
