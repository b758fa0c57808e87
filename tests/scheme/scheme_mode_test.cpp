#include "core/scheme/scheme_mode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zarvex {
namespace {

TEST(SchemeModeTest, TheStatusBarShowsEachModeByItsOwnWord) {
  struct Case {
    SchemeMode mode;
    std::string_view text;
  };
  const Case cases[] = {
      {SchemeMode::kNew, "New"},
      {SchemeMode::kFile, "File"},
      {SchemeMode::kEdit, "Edit"},
      {SchemeMode::kBank, "Bank"},
      {SchemeMode::kRun, "Run"},
      {SchemeMode::kToEdit, "ToEdit"},
      // The mouse editor keeps the short name it has always had.
      {SchemeMode::kAdvancedEditor, "AdvRed"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModeText(c.mode), c.text) << c.text;
}

}  // namespace
}  // namespace zarvex
