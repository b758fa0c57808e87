/*
 * Checks how block parameters are written as payload bytes and read back. Save and Load wrap a
 * writer or a reader around a single block. Each saved value takes six bytes, in a payload order
 * that may differ from the parameter order, and nothing marks where one block ends. Blocks
 * therefore have to be read with the same codes, in the same order, as they were written.
 */
#include "core/blocks/payload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"

namespace zarvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Save(const Block& block) {
  Bytes out;
  PayloadWriter writer(out);
  block.SaveParameters(writer);
  return out;
}

// The reader must be used up exactly: bytes left over here would be taken as the start of the next
// block in a longer payload.
std::unique_ptr<Block> Load(int code, const Bytes& bytes) {
  auto block = CreateBlock(code);
  PayloadReader reader(bytes);
  block->LoadParameters(reader);
  EXPECT_TRUE(reader.AtEnd()) << code;
  return block;
}

// A value different from every default and from every other parameter of the block.
long double Edited(std::size_t i) {
  // These half-integers, such as 114.5 for i = 2, fit the 6-byte format exactly, so a mismatch
  // means a wrong value and not rounding.
  return 100.5L + 7.0L * static_cast<long double>(i);
}

// kind.saved lists the positions of the parameters that are written, so i is searched for among
// its values and not used as an index into it.
bool IsSaved(const KindInfo& kind, std::size_t i) {
  for (const std::uint8_t s : kind.saved) {
    if (s == i) return true;
  }
  return false;
}

TEST(PayloadTest, EveryValueKindRoundTripsItsSavedValuesAndResetsTheOthers) {
  for (int code = 17; code <= 143; ++code) {
    const KindInfo& kind = KindOf(code);
    // The size check below, six bytes per saved value, is meant for this payload kind only.
    if (kind.payload != PayloadKind::kValues) continue;
    SCOPED_TRACE(code);
    const auto original = CreateBlock(code);
    for (std::size_t i = 0; i < original->ParameterCount(); ++i) {
      original->Parameter(i).value = Edited(i);
    }
    const Bytes bytes = Save(*original);
    EXPECT_EQ(bytes.size(), 6 * kind.saved.size());
    const auto loaded = Load(code, bytes);
    for (std::size_t i = 0; i < loaded->ParameterCount(); ++i) {
      // Loading starts from a new block, so a parameter that was not written shows its catalogue
      // default. Passing the expected value through Real6 gives both sides the same rounding.
      const long double expected = IsSaved(kind, i) ? Edited(i) : kind.parameters[i].defaultValue;
      EXPECT_EQ(loaded->Parameter(i).value.Value(), Real6(expected).Value()) << i;
    }
  }
}

TEST(PayloadTest, UnsavedValuesComeBackWithTheirDefaults) {
  struct Case {
    int code;
    std::size_t index;  // parameter position in the catalogue order
    long double defaultValue;
  };
  const Case cases[] = {
      {89, 0, 1},  // k of the exponential function
      {81, 2, 1},  // NU of the commutator
      {37, 1, 0},  // the ramp's initial value
      {45, 2, 0},  // Nu of the backlash
  };
  for (const Case& c : cases) {
    const auto block = CreateBlock(c.code);
    // 42 differs from each default in the table, so a value that was saved after all would be
    // noticed.
    block->Parameter(c.index).value = 42.0L;
    const auto loaded = Load(c.code, Save(*block));
    EXPECT_EQ(loaded->Parameter(c.index).value.Value(), static_cast<double>(c.defaultValue))
        << c.code;
  }
}

TEST(PayloadTest, KnownBytes) {
  const auto amplifier = CreateBlock(30);
  EXPECT_EQ(Save(*amplifier), (Bytes{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}));

  // Oscillatory link, a = 2, b = 3, k = 1: written as k, a, b.
  const auto oscillatory = CreateBlock(26);
  // Positions 0 and 1 are a and b, while k keeps its default. As k leads the payload, writing in
  // parameter order would give different bytes.
  oscillatory->Parameter(0).value = 2.0L;
  oscillatory->Parameter(1).value = 3.0L;
  EXPECT_EQ(Save(*oscillatory), (Bytes{0x81, 0, 0, 0, 0, 0x00,     // k = 1
                                       0x82, 0, 0, 0, 0, 0x00,     // a = 2
                                       0x82, 0, 0, 0, 0, 0x40}));  // b = 3

  // Ideal relay with its defaults: b = 1, c = -1, Bx = 0.
  EXPECT_EQ(Save(*CreateBlock(66)), (Bytes{0x81, 0, 0, 0, 0, 0x00,     // b
                                           0x81, 0, 0, 0, 0, 0x80,     // c
                                           0x00, 0, 0, 0, 0, 0x00}));  // Bx
}

TEST(PayloadTest, LoadTakesTheValuesInPayloadOrder) {
  // Harmonic source: parameters Phase, Amplitude, w; payload w, Amplitude, Phase.
  const Bytes bytes = {0x82, 0, 0, 0, 0, 0x40,   // w = 3
                       0x82, 0, 0, 0, 0, 0x00,   // Amplitude = 2
                       0x80, 0, 0, 0, 0, 0x00};  // Phase = 0.5
  // Three different values make a mix-up visible: w comes first in the payload but lands in the
  // last parameter.
  const auto block = Load(34, bytes);
  EXPECT_EQ(block->Parameter(0).value.Value(), 0.5);
  EXPECT_EQ(block->Parameter(1).value.Value(), 2.0);
  EXPECT_EQ(block->Parameter(2).value.Value(), 3.0);
}

TEST(PayloadTest, KindsWithoutSavedValuesLeaveNoBytesBetweenTheirNeighbours) {
  const auto first = CreateBlock(30);
  first->Parameter(0).value = 2.0L;
  const auto last = CreateBlock(30);
  last->Parameter(0).value = 3.0L;
  const auto differentiator = CreateBlock(29);
  const auto exponential = CreateBlock(89);
  exponential->Parameter(0).value = 5.0L;

  Bytes bytes;
  PayloadWriter writer(bytes);
  first->SaveParameters(writer);
  differentiator->SaveParameters(writer);
  exponential->SaveParameters(writer);
  last->SaveParameters(writer);
  // Only the two amplifiers write anything, 2 * 6 = 12 bytes; the 5 given to the exponential block
  // is not saved.
  ASSERT_EQ(bytes.size(), 12U);

  PayloadReader reader(bytes);
  const int codes[] = {30, 29, 89, 30};
  std::vector<std::unique_ptr<Block>> loaded;
  for (const int code : codes) {
    loaded.push_back(CreateBlock(code));
    // All four blocks share one reader, so a byte consumed by either middle block would shift what
    // the last amplifier reads.
    loaded.back()->LoadParameters(reader);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(loaded[0]->Parameter(0).value.Value(), 2.0);
  EXPECT_EQ(loaded[2]->Parameter(0).value.Value(), 1.0);
  EXPECT_EQ(loaded[3]->Parameter(0).value.Value(), 3.0);
}

TEST(PayloadTest, ShortPayloadIsAFileError) {
  // The first value is complete and the second breaks off after three of its six bytes, so reading
  // has to fail partway through a value.
  const Bytes bytes = {0x81, 0, 0, 0, 0, 0, 0x81, 0, 0};
  auto block = CreateBlock(22);
  PayloadReader reader(bytes);
  EXPECT_THROW(block->LoadParameters(reader), SchemeFileError);
}

}  // namespace
}  // namespace zarvex
