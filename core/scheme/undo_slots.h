#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/scheme/scheme.h"

namespace zarvex {

// Undo and redo through snapshots of the whole scheme, kept as scheme files in the running
// program's private temporary folder: slots 1..9 hold the states before the last changes, oldest
// first, and slot 0 the newest state, written when Undo leaves it.
//
// The positions run 1..top+1: position k is slot k, position top+1 the newest state. Undo steps
// one position back, Redo one forward, so every press shows a different state. A change made
// after an Undo drops the newer states and continues from the slot on screen. This replaces three
// irregular turns of the old arithmetic: the first snapshot after an Undo skipping a slot, the
// bottom of Undo lying lower on its first reach, and the first Redo showing the state again.
//
// File failures throw SchemeFileError and leave the slots as they were.
class UndoSlots {
 public:
  static constexpr int kSlots = 9;

  explicit UndoSlots(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // "~QozTmp" + index + ".tmp" (index 0..9), and the clipboard of the advanced editor.
  static std::string SlotName(int index);
  [[nodiscard]] std::filesystem::path SlotPath(int index) const;
  [[nodiscard]] std::filesystem::path ClipboardPath() const;

  // Called before every change that can be undone.
  void Snapshot(const Scheme& scheme);
  // Each returns false, changing nothing, when there is no state to go to.
  bool Undo(Scheme& scheme);
  bool Redo(Scheme& scheme);

  [[nodiscard]] bool UndoEnabled() const { return shown_ > 1; }
  [[nodiscard]] bool RedoEnabled() const { return shown_ <= top_; }
  // Slots whose rename failed while the oldest snapshot was dropped, for the window caption.
  [[nodiscard]] const std::vector<int>& FailedRenames() const { return failedRenames_; }

  // Deletes every snapshot, descriptions file beside one, and the clipboard (at exit).
  void RemoveFiles() const;

 private:
  void RemoveSlot(int index) const;
  void ShiftDown();

  std::filesystem::path folder_;
  int top_ = 0;    // slots 1..top_ hold snapshots
  int shown_ = 1;  // the position on screen; top_ + 1 is the newest state
  std::vector<int> failedRenames_;
};

}  // namespace zarvex
