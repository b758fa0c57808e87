/*
 * Carries out mouse-driven editing of the scheme while its mode is the advanced editor. A released
 * band is turned from pixels into cells and kept as the scheme's marked area, which dropping,
 * cutting, copying and deleting then work on. Edits of the grid take an undo snapshot first, then
 * change the cells and the saved flag, and redraw last. The clipboard is a block file whose path
 * comes from the undo slots, so cut and paste use the same reader and writer as the block file
 * commands.
 */
#include "core/scheme/advanced_editor.h"

#include <algorithm>
#include <system_error>

#include "core/blocks/payload.h"
#include "core/scheme/copy_area.h"
#include "core/scheme/file_commands.h"
#include "core/scheme/scheme_file.h"

namespace zarvex {
namespace {

constexpr int kCellWidth = Viewport::kCellWidth;
constexpr int kCellHeight = Viewport::kCellHeight;

bool IsSchemeName(const std::filesystem::path& file) {
  return ExtensionUpper(file.filename().string()) == "SHM";
}

}  // namespace

PixelRect PixelRect::Spanning(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

CellPos CellAtPixel(int x, int y) {
  return {std::max(x / kCellWidth, 1), std::max(y / kCellHeight, 1)};
}

// Both corner cells are included, so a band from inside column 2 to inside column 4 takes columns
// 2, 3 and 4 whole. The clamp keeps a band dragged past the grid's edge within 1..kLastIndex.
CellArea BandToArea(const PixelRect& band) {
  if (band.right <= band.left || band.bottom <= band.top) return CellArea{};
  const auto cell = [](int pixel, int size) {
    return std::clamp(pixel / size, 1, Scheme::kLastIndex);
  };
  return {cell(band.left, kCellWidth), cell(band.top, kCellHeight), cell(band.right, kCellWidth),
          cell(band.bottom, kCellHeight)};
}

SelectedItems FindSelectedItems(const Scheme& scheme, const CellArea& area) {
  SelectedItems items;
  for (int x = area.x1; x <= area.x2; ++x) {
    for (int y = area.y1; y <= area.y2; ++y) {
      const std::uint8_t c = scheme.CellCode(x, y);
      const PixelPoint at{kCellWidth * x, kCellHeight * y};
      // A large block fills several cells with one code; counting its anchor alone lists it once,
      // and a block whose anchor lies outside the area is not listed.
      if (Scheme::IsLargeCode(c)) {
        if (scheme.IsBlockAnchor(x, y) && items.blocks.size() < SelectedItems::kMaxItems) {
          items.blocks.push_back(at);
        }
      } else if (c != 0 && items.elements.size() < SelectedItems::kMaxItems) {
        items.elements.push_back(at);
      }
    }
  }
  return items;
}

void AdvancedEditor::SwitchOn() {
  // A second call would otherwise store kAdvancedEditor as the saved mode, and SwitchOff could
  // then not leave it.
  if (On()) return;
  EmptyMarkedArea(scheme_);
  selectionActive_ = false;
  savedMode_ = scheme_.mode;
  scheme_.mode = SchemeMode::kAdvancedEditor;
  ui_.RedrawScheme();
}

void AdvancedEditor::SwitchOff() {
  if (!On()) return;
  EmptyMarkedArea(scheme_);
  selectionActive_ = false;
  scheme_.mode = savedMode_;
  ui_.RedrawScheme();
}

SelectedItems AdvancedEditor::ReleaseBand(PixelPoint press, PixelPoint release) {
  if (press == release) {
    selectionActive_ = false;
    EmptyMarkedArea(scheme_);
    const CellPos cell = CellAtPixel(press.x, press.y);
    editor_.MoveCursorTo(cell.x, cell.y);
    ui_.RedrawScheme();
    return {};
  }
  selectionActive_ = true;
  scheme_.marked = BandToArea(PixelRect::Spanning(press.x, press.y, release.x, release.y));
  ui_.RedrawScheme();
  return FindSelectedItems(scheme_, scheme_.marked);
}

void AdvancedEditor::ClearSelection() {
  selectionActive_ = false;
  EmptyMarkedArea(scheme_);
  ui_.RedrawScheme();
}

void AdvancedEditor::Drop(const PixelRect& drop, bool move) {
  Snapshot();
  const CellPos target = CellAtPixel(drop.left, drop.top);
  // MoveCursorTo clamps the cell to the cursor's range, and the copy below lands on the clamped
  // cursor rather than on `target`.
  editor_.MoveCursorTo(target.x, target.y);
  if (!scheme_.marked.Empty()) scheme_.saved = false;
  CopyArea(scheme_, scheme_.cursor.x, scheme_.cursor.y, move);
  ClearSelection();
}

void AdvancedEditor::WriteClipboard() {
  // With nothing marked, the block file from an earlier cut or copy stays as it is.
  if (scheme_.marked.Empty()) return;
  try {
    WriteBlockFile(scheme_, undo_.ClipboardPath(), scheme_.marked);
  } catch (const SchemeFileError& e) {
    ui_.ErrorBox(SaveErrorMessage(e.what()));
  }
}

// One snapshot covers the whole cut, so one Undo brings the cut area back.
void AdvancedEditor::Cut() {
  Snapshot();
  WriteClipboard();
  // Has to be tested before DeleteMarkedArea, which leaves the marked area empty.
  if (!scheme_.marked.Empty()) scheme_.saved = false;
  DeleteMarkedArea(scheme_);
  ClearSelection();
}

void AdvancedEditor::Copy() {
  WriteClipboard();
}

void AdvancedEditor::Paste(CellPos press) {
  Snapshot();
  if (!ClipboardFilled()) return;
  try {
    ReadBlockFile(scheme_, undo_.ClipboardPath(), press.x, press.y);
  } catch (const SchemeFileError& e) {
    ui_.ErrorBox(SaveErrorMessage(e.what()));
  }
  scheme_.saved = false;
  ui_.RedrawScheme();
}

void AdvancedEditor::Delete() {
  Snapshot();
  if (!scheme_.marked.Empty()) scheme_.saved = false;
  DeleteMarkedArea(scheme_);
  ClearSelection();
}

void AdvancedEditor::ClearScreenNow() {
  Snapshot();
  ClearScreen(scheme_);
  scheme_.saved = false;
  ui_.RedrawScheme();
}

void AdvancedEditor::WriteBlockFileCommand(const std::filesystem::path& file) {
  // No snapshot is taken, since writing a block leaves the grid unchanged.
  editor_.WriteBlockFileCommand(file);
}

void AdvancedEditor::ReadBlockFileCommand(const std::filesystem::path& file, CellPos press) {
  if (!IsSchemeName(file)) return;
  Snapshot();
  try {
    ReadBlockFile(scheme_, file, press.x, press.y);
    ui_.ShowStatus(std::string(kStatusOpened));
  } catch (const SchemeFileError& e) {
    ui_.ErrorBox(SaveErrorMessage(e.what()));
  }
  scheme_.saved = false;
  scheme_.currentElement = 0;
  ui_.RedrawScheme();
}

bool AdvancedEditor::ClipboardFilled() const {
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing.
  return std::filesystem::exists(undo_.ClipboardPath(), ec);
}

void AdvancedEditor::Snapshot() {
  try {
    undo_.Snapshot(scheme_);
  } catch (const SchemeFileError& e) {
    ui_.ErrorBox(SaveErrorMessage(e.what()));
  }
}

}  // namespace zarvex
