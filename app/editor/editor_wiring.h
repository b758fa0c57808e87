#pragma once

#include <QObject>
#include <QPoint>
#include <memory>
#include <optional>

#include "core/scheme/advanced_editor.h"
#include "core/scheme/editor.h"
#include "core/scheme/undo_slots.h"

class QAction;

namespace zarvex::app {

class AdvancedEditorView;
class FileDialogs;
class KeyTranslation;
class MainWindow;
class TempFolder;
class UndoSnapshotStore;

// The keyboard and mouse editor, the bank navigation, undo and redo and the advanced editor,
// which the main window calls in its modes. Owned by the main window (a child object).
class EditorWiring : public QObject {
  Q_OBJECT

 public:
  EditorWiring(MainWindow& main, TempFolder& temp, UndoSnapshotStore& snapshots,
               FileDialogs& dialogs);
  ~EditorWiring() override;

  [[nodiscard]] Editor& GetEditor() { return editor_; }
  [[nodiscard]] UndoSlots& Undo() { return undo_; }
  [[nodiscard]] AdvancedEditorView& Advanced() const { return *advancedView_; }
  [[nodiscard]] QAction& NumLockItem() const { return *numLock_; }
  [[nodiscard]] QAction& ScrollLockItem() const { return *scrollLock_; }

  // An undo snapshot before a change, with the button states; a failure is reported.
  void Snapshot();
  // The button states after a snapshot, an undo or a redo made anywhere.
  void UpdateUndoButtons();
  void UndoClick();
  void RedoClick();

  // The editor's start (cursor shown) and one key step.
  void StartEditor();
  void EditorKey(int virtualKey);
  // The bank navigation by keyboard: one key step, and leaving it.
  void BankKey(int virtualKey);
  void LeaveBank();
  // Commands on the marked area and block files (editor command codes of the keyboard editor).
  void RunEditorCommand(zarvex::EditorCommand code);
  // The advanced editor's "clear screen" (Ctrl+Del in every mode but Run).
  void ClearScreen();

  // Runs an editor action with the cursor erased, the viewport in step with the scroll bars
  // before it, and the scroll bars and the cursor ghost brought up to date after it.
  template <typename Action>
  void Step(Action&& action) {
    BeforeStep();
    action();
    AfterStep();
  }

 private:
  void ShowBankHighlight();
  void BeforeStep();
  void AfterStep();
  // Undo and redo reload the scheme; the editor restarts afterwards as after Open.
  void Reload(bool redo);

  // Mouse editing on the drawing surface.
  void ConnectMouse();
  void MousePressed(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void MouseMoved(QPoint pixel, Qt::MouseButtons buttons);
  void MouseReleased(QPoint pixel, Qt::MouseButton button);
  void MouseDoubleClicked(QPoint pixel, Qt::MouseButton button);
  void CentreChosenElement();

  MainWindow& main_;
  UndoSnapshotStore& snapshots_;
  FileDialogs& dialogs_;
  Editor editor_;
  UndoSlots undo_;
  AdvancedEditor advanced_;
  QAction* numLock_ = nullptr;
  QAction* scrollLock_ = nullptr;
  KeyTranslation* keys_ = nullptr;
  std::unique_ptr<AdvancedEditorView> advancedView_;
  bool lineRun_ = false;  // the last key step drew a line (one snapshot covers the whole line)
  // A Ctrl-drag in progress: the button that started it and the cell it started on.
  struct Drag {
    Qt::MouseButton button;
    CellPos from;
  };
  std::optional<Drag> drag_;
};

// Creates the editor wiring as a child of the main window.
EditorWiring& InstallEditor(MainWindow& main, TempFolder& temp, UndoSnapshotStore& snapshots,
                            FileDialogs& dialogs);

}  // namespace zarvex::app
