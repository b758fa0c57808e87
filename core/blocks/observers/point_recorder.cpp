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
}

// Integer arithmetic, so that step 4k of a 20000-step run lands exactly on entry k.
std::optional<std::size_t> PointRecorder::EntryOf(long long i) const {
  if (!Allocated() || i < 0) return std::nullopt;
  const long long entry = steps_ <= kMaxPoints ? i : i * kMaxPoints / steps_;
  if (entry > static_cast<long long>(shown_)) return std::nullopt;
  return static_cast<std::size_t>(entry);
}

void PointRecorder::RecordX(long long i, long double x) {
  if (const auto entry = EntryOf(i)) {
    x_[*entry] = x;
    Mark(*entry);
  }
}

void PointRecorder::RecordY(long long i, long double y) {
  if (const auto entry = EntryOf(i)) {
    y_[*entry] = y;
    Mark(*entry);
  }
}

void PointRecorder::Record(long long i, long double x, long double y) {
  if (const auto entry = EntryOf(i)) {
    x_[*entry] = x;
    y_[*entry] = y;
    Mark(*entry);
  }
}

void PointRecorder::Mark(std::size_t entry) {
  written_ = std::max(written_, entry + 1);
}

Curve PointRecorder::ToCurve(std::string name) const {
  Curve curve;
  curve.name = std::move(name);
  const std::size_t count = std::min(written_, shown_);
  for (std::size_t k = 0; k < count; ++k) {
    curve.x.push_back(x_[k].Value());
    curve.y.push_back(y_[k].Value());
  }
  return curve;
}

}  // namespace zarvex
