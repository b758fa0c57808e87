/*
 * Connects the main window to the keyboard editor, the bank, the undo slots and the advanced
 * editor. Putting down an element, drawing a line or reading a block file takes an undo snapshot
 * first and then runs inside Step, which copies the scroll position and view size into the
 * editor's viewport, erases the cursor, runs the action and writes the scroll position back. Undo
 * and redo replace the drawing inside the same scheme object, so Reload carries the window's own
 * values across and restarts editing afterwards. The lineRun_ flag lives from one key step to the
 * next and is cleared wherever a line ends by other means.
 */
#include "app/editor/editor_wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <cmath>

#include "app/dialogs/file_dialogs.h"
#include "app/editor/advanced_editor_view.h"
#include "app/editor/bank_view.h"
#include "app/editor/scheme_view.h"
#include "app/lang/ui_text.h"
#include "app/main/file_menu.h"
#include "app/main/main_window.h"
#include "app/main/solve_wiring.h"
#include "app/main/status_line.h"
#include "app/main/undo_snapshot_store.h"
#include "app/port/key_translation.h"
#include "app/port/qt_ui.h"
#include "app/port/temp_folder.h"
#include "core/blocks/payload.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

// Turns a logical length into device pixels, rounded to the nearest with halves away from zero: 21
// at zoom 1.5 is 31.5 and gives 32.
int Scaled(int logical, double zoom) {
  return static_cast<int>(std::lround(logical * zoom));
}

// The suffix is what follows the last dot, so "a.b.SHM" passes and a name without an extension
// fails.
bool IsBlockFileName(const QString& name) {
  return QFileInfo(name).suffix().compare(QStringLiteral("shm"), Qt::CaseInsensitive) == 0;
}

// Check items that stand in for the lock keys, which Qt does not report.
QAction* AddLockItem(MainWindow& main, const char* name, const QString& caption) {
  auto* item = new QAction(caption, &main);
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(true);
  // The new item joins the first menu that holds N23. An action can also sit in objects that are
  // not menus, which the cast filters out, and the break keeps the item out of a second menu.
  QAction* arrows = main.Action(QStringLiteral("N23"));
  for (QObject* owner : arrows->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) {
      menu->addAction(item);
      break;
    }
  }
  return item;
}

}  // namespace

EditorWiring& InstallEditor(MainWindow& main, TempFolder& temp, UndoSnapshotStore& snapshots,
                            FileDialogs& dialogs) {
  // There is no matching delete: the constructor passes the main window as QObject parent, and the
  // parent deletes its children.
  return *new EditorWiring(main, temp, snapshots, dialogs);
}

// Members are initialised in the order the header declares them. advanced_ receives editor_ and
// undo_, so it has to stay declared after both.
EditorWiring::EditorWiring(MainWindow& main, TempFolder& temp, UndoSnapshotStore& snapshots,
                           FileDialogs& dialogs)
    : QObject(&main),
      main_(main),
      snapshots_(snapshots),
      dialogs_(dialogs),
      editor_(main.GetSession().scheme, main.Ui()),
      undo_(temp.Path().toStdString()),
      advanced_(main.GetSession().scheme, main.Ui(), editor_, undo_) {
  numLock_ =
      AddLockItem(main, "NumLockCrossing", UiText::tr("Пересечение без соединения (Num Lock)"));
  scrollLock_ = AddLockItem(main, "ScrollLockEraser", UiText::tr("Стирание линий (Scroll Lock)"));
  // The translation is built on the two lock items, so they must be created first.
  keys_ = new KeyTranslation(*numLock_, *scrollLock_, this);

  QAction* arrows = main.Action(QStringLiteral("N23"));
  QAction* centre = main.Action(QStringLiteral("N27"));
  // toggled fires on a change of state, not for the state already set, so the starting values are
  // copied by hand before the connections are made.
  editor_.automaticArrows = arrows->isChecked();
  editor_.centreChosenElement = centre->isChecked();
  connect(arrows, &QAction::toggled, this, [this](bool on) { editor_.automaticArrows = on; });
  connect(centre, &QAction::toggled, this, [this](bool on) { editor_.centreChosenElement = on; });
  connect(&main.Bank(), &BankView::bigBankClicked, this, [this](int, Qt::MouseButton button) {
    if (button == Qt::LeftButton) CentreChosenElement();
  });

  // Changes announced by the snapshot store reach the same undo slots as the editor's own. The
  // lambda holds this, which is why the destructor has to clear it.
  snapshots_.beforeChange = [this](const Scheme&) { Snapshot(); };
  advancedView_ = std::make_unique<AdvancedEditorView>(main, advanced_, *this, dialogs);
  ConnectMouse();
}

EditorWiring::~EditorWiring() {
  // The store is held by reference and is not owned here, so a hook left in place could call into
  // a destroyed object.
  snapshots_.beforeChange = {};
  undo_.RemoveFiles();
}

void EditorWiring::ClearScreen() {
  if (main_.GetSession().scheme.mode == SchemeMode::kRun) return;
  Step([this] { advanced_.ClearScreenNow(); });
  // advanced_ was constructed with undo_, so the slots can change without Snapshot() being called
  // here. The buttons are therefore refreshed explicitly.
  UpdateUndoButtons();
}

// ---- Keyboard editor -----------------------------------------------------------------------

void EditorWiring::BeforeStep() {
  // The editor works in logical pixels while the widget reports its size in device pixels, hence
  // the division: a viewport 800 wide at zoom 2 shows 400 logical pixels, and fractions are cut
  // off.
  SchemeView& view = main_.View();
  const double zoom = view.Zoom();
  const QPoint scroll = view.ScrollPosition();
  editor_.viewport.scrollX = scroll.x();
  editor_.viewport.scrollY = scroll.y();
  editor_.viewport.width = static_cast<int>(view.viewport()->width() / zoom);
  editor_.viewport.height = static_cast<int>(view.viewport()->height() / zoom);
  main_.EraseCursor();
}

void EditorWiring::AfterStep() {
  SchemeView& view = main_.View();
  const double zoom = view.Zoom();
  // The action may have scrolled the editor's viewport, so the result is scaled back to the scroll
  // bars. The mode is read again afterwards because the action may also have left kEdit, where the
  // cursor belongs.
  view.horizontalScrollBar()->setValue(Scaled(editor_.viewport.scrollX, zoom));
  view.verticalScrollBar()->setValue(Scaled(editor_.viewport.scrollY, zoom));
  if (main_.GetSession().scheme.mode == SchemeMode::kEdit) main_.ShowCursor();
}

void EditorWiring::StartEditor() {
  lineRun_ = false;
  Step([this] { editor_.Start(); });
}

void EditorWiring::EditorKey(int virtualKey) {
  Scheme& scheme = main_.GetSession().scheme;
  // Tab hands the keyboard to the bank and skips the key translation and Step. A hidden bank is
  // opened first, since its highlight would otherwise not be seen, and its button is checked to
  // match.
  if (virtualKey == key::kTab) {
    editor_.Tab();
    main_.Status().SetMode(QString::fromLatin1(ModeText(scheme.mode)));
    if (main_.Bank().isHidden()) {
      main_.Bank().show();
      main_.Button(QStringLiteral("BankBtn"))->setChecked(true);
    }
    ShowBankHighlight();
    return;
  }
  const KeyEvent event = keys_->Event(virtualKey);
  const std::optional<KeyStep> step = TranslateKey(event);
  // A key without a translation leaves lineRun_ alone, so it does not split a line into two
  // snapshots.
  if (!step) return;
  // One snapshot before each element put down and one before each line, not one per cell.
  if (step->key == zarvex::EditorKey::kEnter || (step->lineMode && !lineRun_)) Snapshot();
  // Stored after the test above, which needs the previous step's value. Three line cells in a row
  // see false, true, true and give one snapshot; a step outside line mode resets the flag, so the
  // next line gets its own.
  lineRun_ = step->lineMode;
  Step([this, &event] { editor_.Key(event); });
}

void EditorWiring::ShowBankHighlight() {
  BankView& bank = main_.Bank();
  bank.SetHighlight(editor_.bank.Highlighted());
  // The small bank needs no scrolling here; for the big one the scroll bar follows the position
  // the editor worked out.
  if (!editor_.bank.big) return;
  const double zoom = bank.Zoom();
  bank.BigScroll().verticalScrollBar()->setValue(Scaled(editor_.bank.bigScroll, zoom));
}

void EditorWiring::BankKey(int virtualKey) {
  Scheme& scheme = main_.GetSession().scheme;
  BankView& bank = main_.Bank();
  if (virtualKey == key::kTab) {
    editor_.Tab();
  } else {
    const double zoom = bank.Zoom();
    // The user may have resized or scrolled the bank with the mouse, so the editor gets the
    // current height and position, in logical pixels, before it handles the key.
    editor_.bank.bigViewHeight = static_cast<int>(bank.BigScroll().viewport()->height() / zoom);
    editor_.bank.bigScroll = static_cast<int>(bank.BigScroll().verticalScrollBar()->value() / zoom);
    main_.EraseCursor();
    editor_.Key(keys_->Event(virtualKey));
  }
  main_.Status().SetMode(QString::fromLatin1(ModeText(scheme.mode)));
  // The key may have ended the bank navigation. Back in kEdit the highlight is removed, a new line
  // will take a new snapshot and the cursor returns; otherwise the highlight moves on.
  if (scheme.mode == SchemeMode::kEdit) {
    bank.SetHighlight(std::nullopt);
    lineRun_ = false;
    main_.ShowCursor();
  } else {
    ShowBankHighlight();
  }
}

void EditorWiring::LeaveBank() {
  editor_.bank.big = false;
}

void EditorWiring::RunEditorCommand(zarvex::EditorCommand code) {
  Scheme& scheme = main_.GetSession().scheme;
  // A command ends the current line, so the next line cell takes a fresh snapshot.
  lineRun_ = false;
  if (scheme.mode == SchemeMode::kAdvancedEditor) {
    if (code == zarvex::EditorCommand::kDelete) advancedView_->DeleteClick();
    return;
  }
  const FileRequest request{main_.Files().SchemesFolder(),
                            QString(),
                            {QStringLiteral("Block files (*.shm)")},
                            QStringLiteral("shm")};
  switch (code) {
    case zarvex::EditorCommand::kZoom:
      return;
    case zarvex::EditorCommand::kReadBlockFile: {
      const std::optional<QString> name = dialogs_.Open(request);
      // A cancelled dialog or a different extension returns before the snapshot, so no undo step
      // is spent on it.
      if (!name || !IsBlockFileName(*name)) return;
      Snapshot();
      Step([this, &name] { editor_.ReadBlockFileCommand(name->toStdString()); });
      return;
    }
    case zarvex::EditorCommand::kWriteBlockFile: {
      const std::optional<QString> name = dialogs_.Save(request);
      if (!name) return;
      // Writing a block file takes no snapshot, since it is an export and not an edit.
      Step([this, &name] { editor_.WriteBlockFileCommand(name->toStdString()); });
      return;
    }
    case zarvex::EditorCommand::kClearScreen:
      Snapshot();
      break;
    case zarvex::EditorCommand::kCopy:
    case zarvex::EditorCommand::kMove:
    case zarvex::EditorCommand::kDelete:
      // With nothing marked, the command still goes to the editor but uses up no undo step.
      if (!scheme.marked.Empty()) Snapshot();
      break;
    default:
      break;
  }
  Step([this, code] { editor_.Step(zarvex::EditorKey::kNone, code); });
}

// ---- Undo and redo -------------------------------------------------------------------------

void EditorWiring::Snapshot() {
  // A failed snapshot is reported and not rethrown, so the caller's change still goes ahead,
  // without a new undo step.
  try {
    undo_.Snapshot(main_.GetSession().scheme);
  } catch (const SchemeFileError& e) {
    main_.Ui().ErrorBox(SaveErrorMessage(e.what()));
  }
  UpdateUndoButtons();
}

void EditorWiring::UpdateUndoButtons() {
  main_.SetUndoCommands(undo_.UndoEnabled(), undo_.RedoEnabled());
  QString caption = main_.windowTitle();
  for (int slot : undo_.FailedRenames()) {
    const QString mark = QStringLiteral(" %1").arg(slot);
    if (!caption.endsWith(mark)) caption += mark;
  }
  main_.setWindowTitle(caption);
}

void EditorWiring::UndoClick() {
  Reload(false);
}

void EditorWiring::RedoClick() {
  Reload(true);
}

void EditorWiring::Reload(bool redo) {
  // The click may arrive when there is nothing to undo or redo; then the button states are brought
  // up to date and the scheme stays untouched.
  if (redo ? !undo_.RedoEnabled() : !undo_.UndoEnabled()) {
    UpdateUndoButtons();
    return;
  }
  Session& session = main_.GetSession();
  Scheme& scheme = session.scheme;
  const bool advanced = scheme.mode == SchemeMode::kAdvancedEditor;
  // What belongs to the window rather than to the drawing survives the reload.
  const std::string fileName = scheme.fileName;
  const CellPos cursor = scheme.cursor;
  const std::uint8_t held = scheme.currentElement;
  if (!advanced) {
    // The run's arrays point into the blocks that the reload replaces.
    if (scheme.mode == SchemeMode::kRun) main_.Parts().run.ReleaseRunArrays();
    if (scheme.mode == SchemeMode::kBank) {
      LeaveBank();
      main_.Bank().SetHighlight(std::nullopt);
    }
    main_.EraseCursor();
    // The scheme is in neither Edit, Bank nor Run while its contents are exchanged. StartEditing
    // takes over from this state below.
    scheme.mode = SchemeMode::kFile;
  }
  bool loaded = false;
  try {
    loaded = redo ? undo_.Redo(scheme) : undo_.Undo(scheme);
  } catch (const SchemeFileError& e) {
    main_.Ui().ErrorBox(SaveErrorMessage(e.what()));
  }
  // After an exception or a refused load the saved values are not written back, but the redraw and
  // the restart below still run, so the window does not stay in kFile without an editor.
  if (loaded) {
    scheme.fileName = fileName;
    scheme.cursor = cursor;
    scheme.currentElement = held;
    // The reloaded drawing may differ from the file on disk, so it counts as unsaved.
    scheme.saved = false;
  }
  if (advanced) {
    scheme.mode = SchemeMode::kAdvancedEditor;
    main_.View().RedrawScheme();
  } else {
    // The redraw comes first so that editing starts on the finished picture.
    main_.View().RedrawScheme();
    main_.StartEditing();
  }
  UpdateUndoButtons();
}

}  // namespace zarvex::app
