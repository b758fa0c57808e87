/*
 * Covers how marked parameter records enter the list of varied parameters. Registering a record
 * stores a reference to it and rewrites its name in place, dropping digits and appending the block
 * number, so a listed name changes for the block as well. Marks decide what is offered, while
 * record order and the list's limit decide where it goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/blocks/block.h"
#include "core/blocks/parameter.h"

namespace zarvex {
namespace {

TEST(VariedParameterTest, ListedNameCarriesOnlyTheCurrentBlockNumber) {
  ParameterRecord k{Real6(1.0L), 1, "K", true};
  VariedParameterList list;
  list.RegisterVaried(k, 5);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(&list.Entry(0), &k);
  EXPECT_EQ(k.name, "K5");

  // A second registration must replace the old number: K5 becomes K12, not K512.
  VariedParameterList again;
  again.RegisterVaried(k, 12);
  EXPECT_EQ(k.name, "K12");
}

TEST(VariedParameterTest, OwnDigitsAreDropped) {
  struct Case {
    std::string name;
    int block;
    std::string listed;
  };
  const Case cases[] = {{"Kx1", 3, "Kx3"}, {"W2", 40, "W40"}, {"k_p-reg", 7, "k_p-reg7"}};
  for (const Case& c : cases) {
    ParameterRecord record{Real6(1.0L), 1, c.name, true};
    VariedParameterList list;
    list.RegisterVaried(record, c.block);
    EXPECT_EQ(record.name, c.listed) << c.name;
  }
}

TEST(VariedParameterTest, UnmarkedAndBareValuesAreNotListed) {
  ParameterRecord unmarked{Real6(1.0L), 0, "T", true};
  ParameterRecord bare{Real6(1.0L), 1, "T", false};
  VariedParameterList list;
  list.RegisterVaried(unmarked, 2);
  list.RegisterVaried(bare, 2);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(unmarked.name, "T");
  EXPECT_EQ(bare.name, "T");
}

TEST(VariedParameterTest, BlockOffersItsMarkedRecordsInParameterOrder) {
  const auto block = CreateBlock(82);  // Kx1, Kx2, Nu
  block->number = 5;
  // Marked in reverse, so the order checked below can't come from the order of marking. Kx1 and
  // Kx2 both turn into Kx5, hence the extra check by address.
  block->Parameter(1).varied = 1;
  block->Parameter(0).varied = 1;
  VariedParameterList list;
  block->CollectVariedParameters(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entry(0).name, "Kx5");
  EXPECT_EQ(list.Entry(1).name, "Kx5");
  EXPECT_EQ(&list.Entry(0), &block->Parameter(0));

  // The bare values of the ramp can be marked but are never offered.
  const auto ramp = CreateBlock(37);
  ramp->Parameter(0).varied = 1;
  VariedParameterList rampList;
  ramp->CollectVariedParameters(rampList);
  EXPECT_EQ(rampList.Count(), 0);
}

TEST(VariedParameterTest, CollectionStopsAtTheListLimit) {
  const auto block = CreateBlock(68);  // six named records
  block->number = 1;
  for (std::size_t i = 0; i < block->ParameterCount(); ++i)
    block->Parameter(i).varied = 1;
  VariedParameterList list(2);
  block->CollectVariedParameters(list);
  EXPECT_EQ(list.Count(), 2);
  // The third record did not fit, so it must also keep its name without a block number.
  EXPECT_EQ(block->Parameter(2).name, "c");
}

}  // namespace
}  // namespace zarvex
