#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zarvex {

// The 87 short texts of the plotting and diagram code, built for one language number. The main
// window builds it once, for Russian, and does not rebuild it when the interface language changes.
class LanguageRecord {
 public:
  static constexpr int kSize = 87;
  // The longest text a record entry may hold, in characters.
  static constexpr std::size_t kMaxLength = 80;

  // Throws std::out_of_range for a language number other than 0 (Romanian), 1 (Russian) or
  // 2 (English).
  explicit LanguageRecord(int languageNumber);

  [[nodiscard]] int languageNumber() const { return number_; }
  // Throws std::out_of_range for an index outside 0..86.
  [[nodiscard]] std::string_view operator[](int index) const;

 private:
  int number_;
  std::array<std::string_view, kSize> entries_{};
};

}  // namespace zarvex
