/*
 * Checks how a parameter dialog is recognised as belonging to a block: its rows are compared with
 * the block's parameters by value, label and place, and the parameter names come back, or nothing
 * if it is another dialog.
 */
#include "core/sweep/parameter_assignment.h"

#include <gtest/gtest.h>

#include "core/blocks/block.h"
#include "core/ui/parameter_request.h"

namespace zarvex {
namespace {

constexpr int kAperiodic = 22;  // K, T, Nu

ParameterRequest Rows(std::initializer_list<ParameterRequestRow> rows) {
  ParameterRequest request;
  request.count = static_cast<int>(rows.size());
  // Request rows count from 1.
  int k = 1;
  for (const ParameterRequestRow& row : rows)
    request.Row(k++) = row;
  return request;
}

TEST(ParameterAssignmentTest, ABlocksDialogNamesItsParametersByLabelOrPlace) {
  const std::unique_ptr<Block> link = CreateBlock(kAperiodic);
  // T and Nu keep the values the block was created with, 1 and 0, and the rows below repeat them.
  // "H y" is no label of the link, so the third row gets its name by place.
  link->Parameter(0).value = 2.5L;
  const auto names =
      DialogParameterNames(*link, Rows({{"K", 2.5L, 0}, {"T", 1.0L, 0}, {"H y", 0.0L, 0}}));
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(*names, (std::vector<std::string>{"K", "T", "Nu"}));
  EXPECT_EQ(ParameterRowNumber(*link, "T"), 2);
  // 0 means no such parameter, as rows count from 1.
  EXPECT_EQ(ParameterRowNumber(*link, "Q"), 0);
}

TEST(ParameterAssignmentTest, OtherRequestsAreNotTheBlocksDialog) {
  const std::unique_ptr<Block> link = CreateBlock(kAperiodic);
  // A value that is not the block's, a label that names nothing with rows missing, an analysis's
  // own values.
  EXPECT_FALSE(
      DialogParameterNames(*link, Rows({{"K", 3.0L, 0}, {"T", 1.0L, 0}, {"Nu", 0.0L, 0}})));
  EXPECT_FALSE(DialogParameterNames(*link, Rows({{"K", 1.0L, 0}, {"Step", 1.0L, 0}})));
  EXPECT_FALSE(DialogParameterNames(*link, Rows({{"D", 0.01L, 0}, {"Time", 10.0L, 0}})));
}

}  // namespace
}  // namespace zarvex
