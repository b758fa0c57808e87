/*
 * Pins which block codes belong to the nonlinear and the logic family, and the state a new block
 * of either starts in. Two hand-written code sets serve as the reference. The first test compares
 * them with the factory that KindOf reports, and the second creates a block for each listed code
 * and compares it with its KindInfo.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "core/blocks/block.h"
#include "core/blocks/families.h"

namespace zarvex {
namespace {

// The codes whose behaviour the nonlinear and the logic families define.
std::set<int> NonlinearCodes() {
  return {38, 39, 41, 42, 43, 45, 49, 66, 67, 68, 69, 70, 71, 72,  73,  74,  75,
          76, 77, 79, 80, 84, 85, 86, 87, 88, 89, 90, 98, 99, 100, 101, 123, 124};
}

std::set<int> LogicCodes() {
  std::set<int> codes = {44, 48, 52, 53, 81, 91, 92, 93, 94, 95, 96};
  for (int code = 54; code <= 59; ++code)
    codes.insert(code);
  for (int code = 125; code <= 137; ++code)
    codes.insert(code);
  return codes;
}

TEST(LogicFactoryTest, EachFamilyClaimsExactlyItsOwnCodes) {
  const std::set<BlockFactory> nonlinearFactories = {
      &MakeStaticFunction,    &MakeImpulseElement, &MakeMemoryDevice,  &MakePulseShaper,
      &MakeBacklash,          &MakeShiftedRelay,   &MakePowerFunction, &MakeUniversalQuantiser,
      &MakeQuadraticFunction, &MakeSignumRelay,    &MakeComparator,    &MakeExtremumSelector,
      &MakeExtremumMemory};
  const std::set<BlockFactory> logicFactories = {
      &MakeToggle,      &MakeLogicGate,          &MakeRelayContact, &MakeAdditionalInputSelector,
      &MakeCommutator,  &MakeSelectorCommutator, &MakeTrigger,      &MakeMultiplexer,
      &MakePulseCounter};
  const std::set<int> nonlinear = NonlinearCodes();
  const std::set<int> logic = LogicCodes();
  // The sweep covers the whole code range, so a code of neither family that is given one of these
  // factories fails just as a listed code without one does.
  for (int code = kFirstKindCode; code <= kLastKindCode; ++code) {
    const BlockFactory factory = KindOf(code).factory;
    EXPECT_EQ(nonlinearFactories.contains(factory), nonlinear.contains(code)) << code;
    EXPECT_EQ(logicFactories.contains(factory), logic.contains(code)) << code;
  }
}

TEST(LogicFactoryTest, BlocksOfTheseFamiliesAreTheirOwnKindsWithTheirDefaults) {
  std::set<int> codes = NonlinearCodes();
  codes.merge(LogicCodes());
  for (const int code : codes) {
    const std::unique_ptr<Block> block = CreateBlock(code);
    EXPECT_NE(typeid(*block), typeid(Block)) << code;
    EXPECT_EQ(block->TypeCode(), code);
    EXPECT_EQ(block->output, 0.0L) << code;
    const KindInfo& kind = KindOf(code);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(block->ParameterCount(), kind.parameters.size()) << code;
    // The default goes through Real6 before the comparison, since rounding to that type can change
    // a decimal such as 0.1.
    for (std::size_t i = 0; i < kind.parameters.size(); ++i)
      EXPECT_EQ(block->Parameter(i).value, Real6(kind.parameters[i].defaultValue)) << code;
  }
}

}  // namespace
}  // namespace zarvex
