#pragma once

#include <cstdint>
#include <vector>

namespace zarvex {

// Which block feeds which: entry (i, j) is 0 (none), 1 (the output of block i feeds block j) or
// 2 (it enters block j at its minus side). Blocks are numbered 1..n in list order.
class ConnectionMatrix {
 public:
  static constexpr std::uint8_t kNone = 0;
  static constexpr std::uint8_t kFeeds = 1;
  static constexpr std::uint8_t kMinus = 2;

  explicit ConnectionMatrix(int n = 0)
      : n_(n), cells_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), kNone) {}

  [[nodiscard]] int Size() const { return n_; }
  [[nodiscard]] std::uint8_t At(int i, int j) const { return cells_[Index(i, j)]; }
  void Set(int i, int j, std::uint8_t value) { cells_[Index(i, j)] = value; }

  // The blocks feeding block j, in list order.
  [[nodiscard]] std::vector<int> InputsOf(int j) const {
    std::vector<int> out;
    for (int i = 1; i <= n_; ++i) {
      if (At(i, j) != kNone) out.push_back(i);
    }
    return out;
  }

 private:
  [[nodiscard]] std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n_) +
           static_cast<std::size_t>(j - 1);
  }
  int n_;
  std::vector<std::uint8_t> cells_;
};

}  // namespace zarvex
