/*
 * Turns the mouse, keys and buttons into commands of AdvancedEditor and draws the selection over
 * the scheme. A left press outside the band starts a new one, Moved stretches it and Released asks
 * the core which items it caught. A press inside a finished band drags it instead, and the release
 * opens a menu whose handlers copy, move or cancel. The flags bandInProgress_, dragging_ and
 * dropPending_ carry that state from event to event, and dropPending_ is set only while dragging_
 * is. Switch enters and leaves the mode and locks the main window's controls meanwhile.
 */
#include "app/editor/advanced_editor_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QRubberBand>
#include <cmath>
#include <utility>
#include <vector>

#include "app/dialogs/file_dialogs.h"
#include "app/editor/editor_wiring.h"
#include "app/editor/scheme_view.h"
#include "app/lang/ui_text.h"
#include "app/main/file_menu.h"
#include "app/main/main_window.h"
#include "app/main/status_line.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

// The drop menu opens below and right of the mouse, clear of the dropped rectangle's corner.
constexpr QPoint kDropMenuOffset(60, 77);
// Outline sizes: a large block's picture and a one-cell element's.
constexpr QSize kBlockOutline(62, 32);
constexpr QSize kElementOutline(21, 11);

// Switch disables these buttons, and the menu items below, on entering the mode and enables them
// on leaving; each name must exist in the main window.
constexpr const char* kLockedInEditor[] = {"EditBtn", "BankBtn", "RunBtn", "SolveBtn"};
constexpr const char* kLockedItems[] = {"Banck1", "Run2"};
constexpr const char* kSelectionButtons[] = {"CutBtn", "CopyBtn", "PasteBtn", "DelBtn"};

// The edges belong to the rectangle, so a press right on the border of the band drags it. An empty
// rectangle contains no point, so without a band a left press starts a new one.
bool Contains(const PixelRect& rect, QPoint p) {
  return !rect.Empty() && p.x() >= rect.left && p.x() <= rect.right && p.y() >= rect.top &&
         p.y() <= rect.bottom;
}

std::filesystem::path PathOf(const QString& name) {
  return std::filesystem::path(name.toStdString());
}

}  // namespace

AdvancedEditorView::AdvancedEditorView(MainWindow& main, AdvancedEditor& advanced,
                                       EditorWiring& wiring, FileDialogs& dialogs)
    : main_(main),
      advanced_(advanced),
      wiring_(wiring),
      dialogs_(dialogs),
      bandWidget_(new QRubberBand(QRubberBand::Rectangle, main.View().widget())),
      dropWidget_(new QRubberBand(QRubberBand::Rectangle, main.View().widget())),
      dropMenu_(new QMenu(&main)),
      contextMenu_(new QMenu(&main)) {
  // popup returns at once instead of waiting for a choice, so the code that opens a menu must
  // leave its state ready for the item handlers that run later.
  openMenu = [](QMenu& menu, QPoint global) { menu.popup(global); };
  bandWidget_->hide();
  dropWidget_->hide();
  dropMenu_->setObjectName(QStringLiteral("PopupMenu3"));
  contextMenu_->setObjectName(QStringLiteral("PopupMenu2"));
  BuildMenus();
  ConnectButtons();
}

AdvancedEditorView::~AdvancedEditorView() = default;

void AdvancedEditorView::BuildMenus() {
  const auto add = [this](QMenu& menu, const char* name, const QString& caption,
                          const QKeySequence& keys, auto handler) {
    QAction* item = menu.addAction(caption);
    // The object name is the key by which Item finds the entry again.
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    connect(item, &QAction::triggered, this, handler);
  };
  add(*dropMenu_, "N11", UiText::tr("Копировать"), {}, [this] {
    // The flag tells a move (true) from a copy (false). Drop must come before EndDrag, which
    // resets drop_.
    advanced_.Drop(drop_, false);
    EndDrag();
  });
  add(*dropMenu_, "N12", UiText::tr("Переместить"), {}, [this] {
    advanced_.Drop(drop_, true);
    EndDrag();
  });
  add(*dropMenu_, "N14", UiText::tr("Отменить"), {}, [this] {
    advanced_.ClearSelection();
    EndDrag();
  });
  // The menu may close with a choice or without one; either way Pressed answers right clicks
  // again, which it ignores while dropPending_ is set.
  connect(dropMenu_, &QMenu::aboutToHide, this, [this] { dropPending_ = false; });

  add(*contextMenu_, "G05", UiText::tr("Вырезать"), QKeySequence(QStringLiteral("Ctrl+X")), [this] {
    advanced_.Cut();
    ClearBand();
    AfterChange();
  });
  add(*contextMenu_, "G", UiText::tr("Копировать "), QKeySequence(QStringLiteral("Ctrl+C")),
      [this] { advanced_.Copy(); });
  add(*contextMenu_, "N10", UiText::tr("Вставить"), QKeySequence(QStringLiteral("Ctrl+V")), [this] {
    // The target is the cell of the last press of any button; for an item picked from the context
    // menu that is the right click that opened it.
    advanced_.Paste(CellAtPixel(lastPress_.x(), lastPress_.y()));
    AfterChange();
  });
  add(*contextMenu_, "G03", UiText::tr("Удалить"), QKeySequence(QStringLiteral("Del")), [this] {
    advanced_.Delete();
    ClearBand();
    AfterChange();
  });
  contextMenu_->addSeparator();
  // Built once and copied into both handlers, so the two file dialogs get the schemes folder as it
  // was when this object was constructed.
  const FileRequest request{main_.Files().SchemesFolder(),
                            QString(),
                            {QStringLiteral("Block files (*.shm)")},
                            QStringLiteral("shm")};
  add(*contextMenu_, "N16", UiText::tr("Записать в файл..."), {}, [this, request] {
    if (const std::optional<QString> name = dialogs_.Save(request))
      advanced_.WriteBlockFileCommand(PathOf(*name));
  });
  add(*contextMenu_, "N17", UiText::tr("Считать из файла..."), {}, [this, request] {
    if (const std::optional<QString> name = dialogs_.Open(request)) {
      advanced_.ReadBlockFileCommand(PathOf(*name), CellAtPixel(lastPress_.x(), lastPress_.y()));
      AfterChange();
    }
  });
  contextMenu_->addSeparator();
  add(*contextMenu_, "N19", UiText::tr("Очистить экран"), QKeySequence(QStringLiteral("Ctrl+Del")),
      [this] {
        advanced_.ClearScreenNow();
        ClearBand();
        AfterChange();
      });
}

void AdvancedEditorView::ConnectButtons() {
  // The main window leaves these buttons to the advanced editor, the only mode they act in.
  const auto rewire = [this](const char* name, auto handler) {
    // The buttons are looked up by name here, so the main window must have created them before
    // this object.
    connect(main_.Button(QString::fromLatin1(name)), &QAbstractButton::clicked, this, handler);
  };
  rewire("CutBtn", [this] { CutClick(); });
  rewire("CopyBtn", [this] { CopyClick(); });
  rewire("PasteBtn", [this] { PasteClick(); });
  rewire("DelBtn", [this] { DeleteClick(); });
}

// Searches the drop menu and then the context menu, and gives nullptr for an unknown name. The
// callers in this class use the result unchecked, so renaming an item means changing its name
// there too.
QAction* AdvancedEditorView::Item(const QString& name) const {
  for (QMenu* menu : {dropMenu_, contextMenu_}) {
    for (QAction* action : menu->actions()) {
      if (action->objectName() == name) return action;
    }
  }
  return nullptr;
}

void AdvancedEditorView::Switch(bool on) {
  Scheme& scheme = main_.GetSession().scheme;
  QAbstractButton* editor = main_.Button(QStringLiteral("editor"));
  // Already in the wanted mode: only the button's checked state is set right, as a click may have
  // toggled it.
  if (on == advanced_.On()) {
    editor->setChecked(on);
    return;
  }
  if (on) {
    main_.EraseCursor();
    // These clicks have to come before the loop that locks the buttons, because click does nothing
    // on a disabled button.
    if (main_.Button(QStringLiteral("BankBtn"))->isChecked())
      main_.Button(QStringLiteral("BankBtn"))->click();
    main_.Button(QStringLiteral("EditBtn"))->click();
    ClearBand();
    advanced_.SwitchOn();
    for (const char* name : kLockedInEditor)
      main_.Button(QString::fromLatin1(name))->setEnabled(false);
    for (const char* name : kLockedItems)
      main_.Action(QString::fromLatin1(name))->setEnabled(false);
    main_.Status().SetMode(QStringLiteral("Editor"));
    editor->setChecked(true);
    return;
  }
  // The drag and the band go while the core's editor is still on, and only then is it switched
  // off.
  EndDrag();
  ClearBand();
  advanced_.SwitchOff();
  for (const char* name : kLockedInEditor)
    main_.Button(QString::fromLatin1(name))->setEnabled(true);
  for (const char* name : kLockedItems)
    main_.Action(QString::fromLatin1(name))->setEnabled(true);
  SetSelectionButtons(false);
  main_.Button(QStringLiteral("PasteBtn"))->setEnabled(false);
  main_.Button(QStringLiteral("DelBtn"))->setEnabled(false);
  editor->setChecked(false);
  // Works only after the loop above has enabled the button again.
  main_.Button(QStringLiteral("BankBtn"))->click();
  main_.Status().SetMode(QString::fromLatin1(ModeText(scheme.mode)));
  // The cursor erased on entering comes back only if the scheme is in its edit mode.
  if (scheme.mode == SchemeMode::kEdit) main_.ShowCursor();
}

void AdvancedEditorView::Leave() {
  if (advanced_.On()) Switch(false);
}

// Converts a logical pixel of the drawing to screen coordinates: at zoom 1.5 the pixel (10, 20) is
// (15, 30) in the widget, which mapToGlobal then shifts by the widget's place on the screen.
QPoint AdvancedEditorView::Global(QPoint pixel) const {
  const double zoom = main_.View().Zoom();
  const QPoint local(static_cast<int>(std::lround(pixel.x() * zoom)),
                     static_cast<int>(std::lround(pixel.y() * zoom)));
  return main_.View().widget()->mapToGlobal(local);
}

// Takes logical pixels and scales each edge on its own: at zoom 1.5 the edges 10 and 30 become 15
// and 45. An empty rectangle hides the widget.
void AdvancedEditorView::ShowRect(QRubberBand& widget, const PixelRect& rect) {
  if (rect.Empty()) {
    widget.hide();
    return;
  }
  const double zoom = main_.View().Zoom();
  const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  widget.setGeometry(QRect(QPoint(scaled(rect.left), scaled(rect.top)),
                           QPoint(scaled(rect.right), scaled(rect.bottom))));
  widget.show();
}

// PasteBtn is left alone, since it follows the clipboard and not the selection: CutClick and
// CopyClick enable it.
void AdvancedEditorView::SetSelectionButtons(bool on) {
  main_.Button(QStringLiteral("CutBtn"))->setEnabled(on);
  main_.Button(QStringLiteral("CopyBtn"))->setEnabled(on);
  main_.Button(QStringLiteral("DelBtn"))->setEnabled(on);
}

// Positions are always taken from items_, which a drag does not change, so repeated calls do not
// add up; a zero shift puts the outlines back where the selection was made.
void AdvancedEditorView::ShowOutlines(QPoint by) {
  std::vector<QRect> outlines;
  outlines.reserve(items_.blocks.size() + items_.elements.size());
  for (const PixelPoint& p : items_.blocks)
    outlines.emplace_back(QPoint(p.x, p.y) + by, kBlockOutline);
  for (const PixelPoint& p : items_.elements)
    outlines.emplace_back(QPoint(p.x, p.y) + by, kElementOutline);
  main_.View().SetOutlines(std::move(outlines));
}

// Forgets the band on the screen side only. The core keeps its own selection until ClearSelection
// is called, which callers do separately where they need it.
void AdvancedEditorView::ClearBand() {
  band_ = PixelRect{};
  items_ = SelectedItems{};
  main_.View().SetOutlines({});
  bandInProgress_ = false;
  bandWidget_->hide();
  SetSelectionButtons(false);
}

// Drops the selection band along with the drag, so a new drag needs a new band first.
void AdvancedEditorView::EndDrag() {
  dragging_ = false;
  dropPending_ = false;
  drop_ = PixelRect{};
  dropWidget_->hide();
  ClearBand();
}

void AdvancedEditorView::AfterChange() {
  wiring_.UpdateUndoButtons();
}

void AdvancedEditorView::Pressed(QPoint pixel, Qt::MouseButton button) {
  // Stored before the button is examined, because a right press also sets where a paste will land.
  lastPress_ = pixel;
  if (button == Qt::RightButton) {
    // While the drop menu waits for its answer, no second menu opens.
    if (dropPending_) return;
    const bool inside = Contains(band_, pixel);
    Item(QStringLiteral("G05"))->setEnabled(inside);
    Item(QStringLiteral("G"))->setEnabled(inside);
    // Pasting is offered only outside the band and with something on the clipboard, while cutting
    // and copying need the press inside it.
    Item(QStringLiteral("N10"))->setEnabled(!inside && advanced_.ClipboardFilled());
    main_.Button(QStringLiteral("CutBtn"))->setEnabled(inside);
    main_.Button(QStringLiteral("CopyBtn"))->setEnabled(inside);
    openMenu(*contextMenu_, Global(pixel));
    return;
  }
  if (button != Qt::LeftButton) return;
  // The drop rectangle starts exactly over the band; Moved then shifts it by the distance from
  // dragOrigin_.
  if (Contains(band_, pixel) && !bandInProgress_) {
    dragging_ = true;
    dragOrigin_ = pixel;
    drop_ = band_;
    ShowRect(*dropWidget_, drop_);
    return;
  }
  ClearBand();
  advanced_.ClearSelection();
  press_ = {pixel.x(), pixel.y()};
  band_ = PixelRect::Spanning(pixel.x(), pixel.y(), pixel.x(), pixel.y());
  // With a drop still pending no band is started, and the release that follows cancels the drop in
  // Released.
  if (!dropPending_) bandInProgress_ = true;
}

void AdvancedEditorView::Moved(QPoint pixel) {
  if (bandInProgress_) {
    band_ = PixelRect::Spanning(press_.x, press_.y, pixel.x(), pixel.y());
    ShowRect(*bandWidget_, band_);
  } else if (dragging_) {
    const QPoint by = pixel - dragOrigin_;
    // Computed from the band and the whole distance, not from the previous drop_, so no error
    // builds up. Pressed at (50, 40) and now at (60, 45), a band from 20 to 80 across gives a drop
    // from 30 to 90.
    drop_ = {band_.left + by.x(), band_.top + by.y(), band_.right + by.x(), band_.bottom + by.y()};
    ShowRect(*dropWidget_, drop_);
    ShowOutlines(by);
  }
}

void AdvancedEditorView::Released(QPoint pixel, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  if (dragging_) {
    // A left click made while the menu still waits counts as a refusal and does the same as the
    // cancel item N14.
    if (dropPending_) {
      dropMenu_->hide();
      advanced_.ClearSelection();
      EndDrag();
      return;
    }
    // Brings drop_ to the release point, even if no move event arrived for it.
    Moved(pixel);
    if (DropMoved(band_, drop_)) {
      dropPending_ = true;
      openMenu(*dropMenu_, Global(pixel) + kDropMenuOffset);
    } else {
      // The drop did not count as moved, so the drag ends but the band and its selection stay,
      // with the outlines back in place.
      dragging_ = false;
      dropWidget_->hide();
      ShowOutlines({});
    }
    return;
  }
  if (!bandInProgress_) return;
  bandInProgress_ = false;
  const PixelPoint release{pixel.x(), pixel.y()};
  const SelectedItems items = advanced_.ReleaseBand(press_, release);
  // A plain click, or a band that caught nothing, leaves no selection behind.
  if (press_ == release || !items.Any()) {
    ClearBand();
    return;
  }
  band_ = PixelRect::Spanning(press_.x, press_.y, release.x, release.y);
  ShowRect(*bandWidget_, band_);
  SetSelectionButtons(true);
  // Must be set before ShowOutlines, which reads it.
  items_ = items;
  ShowOutlines({});
}

void AdvancedEditorView::CutClick() {
  main_.Button(QStringLiteral("PasteBtn"))->setEnabled(true);
  Item(QStringLiteral("G05"))->trigger();
}

void AdvancedEditorView::CopyClick() {
  main_.Button(QStringLiteral("PasteBtn"))->setEnabled(true);
  Item(QStringLiteral("G"))->trigger();
}

void AdvancedEditorView::PasteClick() {
  // A right press may have left this item disabled, and trigger does nothing on a disabled item.
  Item(QStringLiteral("N10"))->setEnabled(true);
  Item(QStringLiteral("N10"))->trigger();
}

bool AdvancedEditorView::Key(int qtKey) {
  // A band still being stretched already has a rectangle but is not yet a selection.
  const bool selection = !band_.Empty() && !bandInProgress_;
  switch (qtKey) {
    case Qt::Key_X:
      if (selection) CutClick();
      return true;
    case Qt::Key_C:
      if (selection) CopyClick();
      return true;
    case Qt::Key_V:
      PasteClick();
      return true;
    default:
      return false;
  }
}

// Goes further than the menu item G03: it also clears the core's selection and ends a drag in
// progress.
void AdvancedEditorView::DeleteClick() {
  advanced_.Delete();
  wiring_.UpdateUndoButtons();
  advanced_.ClearSelection();
  EndDrag();
}

}  // namespace zarvex::app
