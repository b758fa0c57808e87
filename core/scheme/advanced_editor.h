#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/scheme/editor.h"
#include "core/scheme/scheme.h"
#include "core/scheme/undo_slots.h"
#include "core/ui/ui.h"

namespace zarvex {

// A rectangle in the logical pixels of the drawing surface, corners included.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  [[nodiscard]] bool Empty() const { return right < left || bottom < top; }
  // The rectangle spanned by two corners in any order.
  static PixelRect Spanning(int x1, int y1, int x2, int y2);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The cell under a pixel, at least (1, 1) as the cursor needs.
CellPos CellAtPixel(int x, int y);

// The cells a rubber band selects; empty for a band without width or height.
CellArea BandToArea(const PixelRect& band);

// What a selection outlines: the top-left pixels of the large blocks anchored in it and of its
// one-cell elements, at most 100 of each (further items move with the area but get no outline).
struct SelectedItems {
  static constexpr std::size_t kMaxItems = 100;
  std::vector<PixelPoint> blocks;
  std::vector<PixelPoint> elements;
  [[nodiscard]] bool Any() const { return !blocks.empty() || !elements.empty(); }
};
SelectedItems FindSelectedItems(const Scheme& scheme, const CellArea& area);

// A dragged selection dropped elsewhere asks what to do; dropped where it was, it is dropped.
inline bool DropMoved(const PixelRect& band, const PixelRect& drop) {
  return drop.left != band.left || drop.top != band.top;
}

// The advanced editor (mode "AdvRed"): a rectangle selected with the mouse is dragged to copy or
// move it, and cut, copied and pasted through a clipboard block file. Every change takes an undo
// snapshot first. The mouse gestures and menus are the window's; these are their effects.
class AdvancedEditor {
 public:
  AdvancedEditor(Scheme& scheme, Ui& ui, Editor& editor, UndoSlots& undo)
      : scheme_(scheme), ui_(ui), editor_(editor), undo_(undo) {}

  void SwitchOn();
  void SwitchOff();
  [[nodiscard]] bool On() const { return scheme_.mode == SchemeMode::kAdvancedEditor; }

  // A band released: a click moves the editor cursor and selects nothing; otherwise the band's
  // cells become the marked area. Returns the items to outline.
  SelectedItems ReleaseBand(PixelPoint press, PixelPoint release);
  // Forgets the selection (cancel of the drop menu, and after every change).
  void ClearSelection();
  [[nodiscard]] bool SelectionActive() const { return selectionActive_; }

  // The drop menu: copy or move the marked area to the drop rectangle's top-left cell.
  void Drop(const PixelRect& drop, bool move);

  // The context menu. `press` is the cell of the last button press on the drawing surface.
  void Cut();
  void Copy();
  void Paste(CellPos press);
  void Delete();
  void ClearScreenNow();
  void WriteBlockFileCommand(const std::filesystem::path& file);
  void ReadBlockFileCommand(const std::filesystem::path& file, CellPos press);

  [[nodiscard]] bool ClipboardFilled() const;

 private:
  // Snapshots before a change; a failed snapshot is reported and the change still made.
  void Snapshot();
  void WriteClipboard();

  Scheme& scheme_;
  Ui& ui_;
  Editor& editor_;
  UndoSlots& undo_;
  SchemeMode savedMode_ = SchemeMode::kEdit;
  bool selectionActive_ = false;
};

}  // namespace zarvex
