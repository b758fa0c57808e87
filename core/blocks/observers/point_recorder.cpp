#include "core/blocks/observers/point_recorder.h"

#include <algorithm>
#include <new>

namespace zarvex {

bool PointRecorder::Allocate(long long n) {
  Release();
  steps_ = std::max(n, 0LL);
  shown_ = static_cast<std::size_t>(std::min(steps_, kMaxPoints));
  try {
    x_.assign(shown_ + 1, Real6());
    y_.assign(shown_ + 1, Real6());
  } catch (const std::bad_alloc&) {
    Release();
    return false;
  }
  return true;
}

void PointRecorder::Release() {
  x_ = {};
  y_ = {};
  steps_ = 0;
  shown_ = 0;
  written_ = 0;
  held_ = 0;
  heldFirst_ = 0;
  heldEnd_ = 0;
  heldMask_ = 0;
}

// Integer arithmetic, so that step 4k of a 20000-step run lands exactly on entry k.
std::optional<std::size_t> PointRecorder::EntryOf(long long i) const {
  if (!Allocated() || i < 0) return std::nullopt;
  const long long entry = steps_ <= kMaxPoints ? i : i * kMaxPoints / steps_;
  if (entry > static_cast<long long>(shown_)) return std::nullopt;
  return static_cast<std::size_t>(entry);
}

// The smallest i with i * 5000 / N >= entry, that is i >= entry * N / 5000 rounded up.
long long PointRecorder::FirstStepOf(long long entry) const {
  return steps_ <= kMaxPoints ? entry : (entry * steps_ + kMaxPoints - 1) / kMaxPoints;
}

void PointRecorder::RecordSlowly(long long i, unsigned mask, long double x, long double y) {
  const auto entry = EntryOf(i);
  if (!entry) return;
  if (!Held(i)) {
    Flush();
    held_ = *entry;
    heldFirst_ = FirstStepOf(static_cast<long long>(*entry));
    heldEnd_ = FirstStepOf(static_cast<long long>(*entry) + 1);
  }
  // Rounded here, not when the entry is left, so that a value the 6-byte real cannot hold fails
  // at its own step; the entry's other coordinate stays held.
  if ((mask & kHasX) != 0) {
    x_[held_] = x;
    heldMask_ &= ~kHasX;
  }
  if ((mask & kHasY) != 0) {
    y_[held_] = y;
    heldMask_ &= ~kHasY;
  }
  Mark(held_);
}

void PointRecorder::Flush() {
  if ((heldMask_ & kHasX) != 0) x_[held_] = heldX_;
  if ((heldMask_ & kHasY) != 0) y_[held_] = heldY_;
  if (heldMask_ != 0) Mark(held_);
  heldMask_ = 0;
}

void PointRecorder::Mark(std::size_t entry) {
  written_ = std::max(written_, entry + 1);
}

Curve PointRecorder::ToCurve(std::string name) const {
  Curve curve;
  curve.name = std::move(name);
  std::size_t furthest = written_;
  if (heldMask_ != 0) furthest = std::max(furthest, held_ + 1);
  const std::size_t count = std::min(furthest, shown_);
  curve.x.reserve(count);
  curve.y.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const bool held = k == held_;
    curve.x.push_back(held && (heldMask_ & kHasX) != 0 ? Real6(heldX_).Value() : x_[k].Value());
    curve.y.push_back(held && (heldMask_ & kHasY) != 0 ? Real6(heldY_).Value() : y_[k].Value());
  }
  return curve;
}

}  // namespace zarvex
