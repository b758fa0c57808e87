// Mouse editing on the drawing surface: the gestures feed the same editor steps as the keys.
#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/editor/advanced_editor_view.h"
#include "app/editor/bank_view.h"
#include "app/editor/editor_wiring.h"
#include "app/editor/scheme_view.h"
#include "app/main/main_window.h"
#include "core/session/session.h"

namespace zarvex::app {

// The press handler takes the signal's arguments as they are; the lambdas for moving and releasing
// drop the modifiers, which those handlers do not use.
void EditorWiring::ConnectMouse() {
  SchemeView& view = main_.View();
  connect(&view, &SchemeView::mousePressed, this, &EditorWiring::MousePressed);
  connect(&view, &SchemeView::mouseMoved, this,
          [this](QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
            MouseMoved(pixel, buttons);
          });
  connect(&view, &SchemeView::mouseReleased, this,
          [this](QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers) {
            MouseReleased(pixel, button);
          });
  connect(&view, &SchemeView::mouseDoubleClicked, this,
          [this](QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (main_.GetSession().scheme.mode == SchemeMode::kAdvancedEditor) {
              // Qt reports the second press of a quick pair as a double click, so for the right
              // button it is passed on as an ordinary press.
              if (button == Qt::RightButton) advancedView_->Pressed(pixel, button);
              return;
            }
            MouseDoubleClicked(pixel, button);
          });
}

void EditorWiring::MousePressed(QPoint pixel, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers) {
  Scheme& scheme = main_.GetSession().scheme;
  if (scheme.mode == SchemeMode::kAdvancedEditor) {
    advancedView_->Pressed(pixel, button);
    return;
  }
  // In "Run" the mouse belongs to the run's own cursor.
  if (scheme.mode != SchemeMode::kEdit) return;
  lineRun_ = false;
  const CellPos cell = CellAtPixel(pixel.x(), pixel.y());
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  const bool shift = (modifiers & Qt::ShiftModifier) != 0;
  // Tested before Ctrl, so Ctrl+Shift with the right button acts as the Space key at that cell and
  // starts no drag.
  if (button == Qt::RightButton && shift) {
    Step([this, cell] {
      editor_.MoveCursorTo(cell.x, cell.y);
      editor_.Step(zarvex::EditorKey::kSpace);
    });
    return;
  }
  // Starts a drag by picking up the element under the pointer as the current one. The drawing
  // itself is unchanged, so the snapshot waits until the release.
  if (ctrl && (button == Qt::LeftButton || button == Qt::RightButton)) {
    drag_ = Drag{button, cell};
    Step([this, &scheme, cell] {
      editor_.MoveCursorTo(cell.x, cell.y);
      scheme.currentElement = scheme.CellCode(cell.x, cell.y);
    });
    return;
  }
  if (button == Qt::LeftButton) Step([this, cell] { editor_.MoveCursorTo(cell.x, cell.y); });
}

void EditorWiring::MouseMoved(QPoint pixel, Qt::MouseButtons buttons) {
  Scheme& scheme = main_.GetSession().scheme;
  if (scheme.mode == SchemeMode::kAdvancedEditor) {
    advancedView_->Moved(pixel);
    return;
  }
  // Without a button held, the pointer passes over the drawing and leaves the cursor where it is.
  if (scheme.mode != SchemeMode::kEdit || buttons == Qt::NoButton) return;
  const CellPos cell = CellAtPixel(pixel.x(), pixel.y());
  // Many move events fall in one cell; leaving early spares the erasing and redrawing of the
  // cursor that Step brings.
  if (cell == scheme.cursor) return;
  Step([this, cell] { editor_.MoveCursorTo(cell.x, cell.y); });
}

void EditorWiring::MouseReleased(QPoint pixel, Qt::MouseButton button) {
  Scheme& scheme = main_.GetSession().scheme;
  if (scheme.mode == SchemeMode::kAdvancedEditor) {
    advancedView_->Released(pixel, button);
    return;
  }
  // Releasing a different button keeps the drag going.
  if (!drag_ || drag_->button != button) return;
  // The drag is copied and cleared before the mode is checked, so one interrupted by a mode change
  // does not linger until a later release.
  const Drag drag = *drag_;
  drag_.reset();
  if (scheme.mode != SchemeMode::kEdit) return;
  const CellPos cell = CellAtPixel(pixel.x(), pixel.y());
  // Released on its starting cell, the drag puts nothing down and takes no snapshot.
  if (cell == drag.from) return;
  Snapshot();
  Step([this, &scheme, cell, drag] {
    // Read before the steps below, so the later comparison uses the element that was picked up.
    const std::uint8_t element = scheme.currentElement;
    editor_.MoveCursorTo(cell.x, cell.y);
    editor_.Step(zarvex::EditorKey::kEnter);
    if (drag.button != Qt::RightButton) return;
    // A block put down over its own old place must not be emptied again with that place.
    const int reach = Scheme::IsLargeCode(element) ? 2 : 0;
    // A large block spans three cells each way. Put down at (10, 10) it covers 10 to 12, so a drag
    // from (12, 11) erases nothing, while one from (13, 10) may empty its start. For a one-cell
    // element only the target cell itself counts as covered.
    const bool covered = drag.from.x >= cell.x && drag.from.x <= cell.x + reach &&
                         drag.from.y >= cell.y && drag.from.y <= cell.y + reach;
    // The start is emptied only if it still holds the moved element, so something else now
    // standing there is kept.
    if (!covered && scheme.CellCode(drag.from.x, drag.from.y) == element) {
      scheme.PutCell(drag.from.x, drag.from.y, 0);
      scheme.saved = false;
    }
  });
}

void EditorWiring::MouseDoubleClicked(QPoint pixel, Qt::MouseButton button) {
  Scheme& scheme = main_.GetSession().scheme;
  if (scheme.mode != SchemeMode::kEdit || button != Qt::LeftButton) return;
  const CellPos cell = CellAtPixel(pixel.x(), pixel.y());
  // One snapshot covers the cursor move and the placing, so a single undo takes the element back.
  Snapshot();
  Step([this, cell] {
    editor_.MoveCursorTo(cell.x, cell.y);
    editor_.Step(zarvex::EditorKey::kEnter);
  });
}

void EditorWiring::CentreChosenElement() {
  if (!editor_.centreChosenElement) return;
  SchemeView& view = main_.View();
  const double zoom = view.Zoom();
  // Logical width of the window that the bank leaves free.
  const int uncovered = static_cast<int>((main_.width() - main_.Bank().width()) / zoom);
  const int scroll = view.ScrollPosition().x();
  const int cursor = Viewport::kCellWidth * main_.GetSession().scheme.cursor.x;
  // Nothing moves while the cursor's cell starts within the free width, or when the bank takes up
  // the whole window.
  if (uncovered <= 0 || cursor - scroll <= uncovered) return;
  // Puts the cursor in the middle of the free width: with 800 free and the cursor at pixel 1050,
  // the view scrolls to 1050 - 400 = 650.
  const int target = std::min(cursor - uncovered / 2, Viewport::kSurfaceWidth);
  view.horizontalScrollBar()->setValue(static_cast<int>(std::lround(target * zoom)));
}

}  // namespace zarvex::app
