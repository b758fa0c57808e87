/*
 * Holds the viewer's curves with a crosshair index for each slot and one current slot. Show
 * replaces all of this state at once, while the other methods change one part of it. Slot numbers
 * from 1 are turned into array indices by Index, which throws for a number out of range;
 * SlotColour and Filled accept any number instead.
 */
#include "core/graphs/curve_slots.h"

#include <stdexcept>
#include <utility>

namespace zarvex {

int SlotColour(int slot) {
  constexpr int kWhite = 15;
  if (slot < 1 || slot > CurveSlots::kCount) return kWhite;
  return kSlotColours[static_cast<std::size_t>(slot - 1)];
}

std::size_t CurveSlots::Index(int slot) {
  if (slot < 1 || slot > kCount) throw std::out_of_range("curve slot " + std::to_string(slot));
  return static_cast<std::size_t>(slot - 1);
}

void CurveSlots::Show(const GraphRequest& request) {
  for (int slot = 1; slot <= kCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    // A caller marks an unused slot by a curve with neither points nor name.
    if (i < request.slots.size() &&
        (request.slots[i].Size() > 0 || !request.slots[i].name.empty())) {
      curves_[i] = request.slots[i];
    } else {
      curves_[i].reset();
    }
    cursors_[i] = 1;
  }
  current_ = 1;
}

bool CurveSlots::Filled(int slot) const {
  return slot >= 1 && slot <= kCount && curves_[static_cast<std::size_t>(slot - 1)].has_value();
}

const Curve& CurveSlots::At(int slot) const {
  const auto& curve = curves_[Index(slot)];
  if (!curve) throw std::out_of_range("curve slot " + std::to_string(slot) + " is empty");
  return *curve;
}

void CurveSlots::Fill(int slot, Curve curve) {
  // The slot's crosshair index and the current slot stay as they were, unlike after Show.
  curves_[Index(slot)] = std::move(curve);
}

void CurveSlots::Clear(int slot) {
  const std::size_t i = Index(slot);
  curves_[i].reset();
  cursors_[i] = 1;
}

bool CurveSlots::AnyFilled() const {
  for (const auto& curve : curves_) {
    if (curve) return true;
  }
  return false;
}

int CurveSlots::FreeSlot() const {
  // Searches downwards: with 1, 2 and 5 filled the answer is 4. As slots start at 1, 0 can stand
  // for none.
  for (int slot = kCount; slot >= 1; --slot) {
    if (!Filled(slot)) return slot;
  }
  return 0;
}

std::string CurveSlots::ButtonText(int slot) const {
  return Filled(slot) ? At(slot).name : std::string(kEmptySlotText);
}

void CurveSlots::SelectPrevious() {
  // Empty slots are not skipped.
  current_ = current_ == 1 ? kCount : current_ - 1;
}

void CurveSlots::SelectNext() {
  current_ = current_ == kCount ? 1 : current_ + 1;
}

void CurveSlots::Select(int slot) {
  // Index is used for its range check, so a bad number throws before current_ changes.
  current_ = static_cast<int>(Index(slot)) + 1;
}

int CurveSlots::Cursor(int slot) const {
  return cursors_[Index(slot)];
}

void CurveSlots::SetCursor(int slot, int index) {
  // Only the slot is checked; the index is stored as given.
  cursors_[Index(slot)] = index;
}

}  // namespace zarvex
