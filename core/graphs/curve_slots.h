#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/curve.h"
#include "core/ui/ui.h"

namespace zarvex {

// Palette colours of the slots: lime, red, yellow, aqua, white. The slot buttons' strips, the
// arithmetic selectors and the curves themselves use them.
inline constexpr std::array<int, 5> kSlotColours = {10, 9, 14, 13, 15};
inline constexpr std::string_view kEmptySlotText = "Пусто";

// The colour of slot 1..5; white for anything else, so a stray number still draws.
int SlotColour(int slot);

// The viewer's five curve slots, shared by the drawing, the crosshair, the points table and the
// curve arithmetic. Slots are numbered 1..5 as the user sees them on the buttons.
class CurveSlots {
 public:
  static constexpr int kCount = GraphRequest::kSlots;

  // What showing a graph does to the slots: each request curve fills its slot, the rest are
  // emptied; every crosshair and the current slot start at 1.
  void Show(const GraphRequest& request);

  // A slot is filled when it holds a curve, even one without points; only filled slots are
  // drawn, traced, saved or combined.
  [[nodiscard]] bool Filled(int slot) const;
  // The curve of a filled slot; throws std::out_of_range for an empty one.
  [[nodiscard]] const Curve& At(int slot) const;
  void Fill(int slot, Curve curve);
  // Del on a slot: the curve is forgotten and its crosshair returns to 1.
  void Clear(int slot);
  [[nodiscard]] bool AnyFilled() const;

  // The highest-numbered empty slot, where a combined curve goes; 0 when all are filled.
  [[nodiscard]] int FreeSlot() const;
  // The slot button's caption: the curve's name, or "Пусто" for an empty slot.
  [[nodiscard]] std::string ButtonText(int slot) const;

  // Left and Right on the viewer: the current slot steps and wraps between 1 and 5.
  void SelectPrevious();
  void SelectNext();
  [[nodiscard]] int Current() const { return current_; }
  void Select(int slot);

  // The crosshair index of a slot.
  [[nodiscard]] int Cursor(int slot) const;
  void SetCursor(int slot, int index);

 private:
  [[nodiscard]] static std::size_t Index(int slot);

  std::array<std::optional<Curve>, kCount> curves_;
  std::array<int, kCount> cursors_{1, 1, 1, 1, 1};
  int current_ = 1;
};

}  // namespace zarvex
