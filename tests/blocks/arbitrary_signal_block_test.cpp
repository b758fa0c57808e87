/*
 * Tests the kind 118 block, whose payload is its coefficients a0..an followed by the order n, so
 * the length is not known until the order is found. Blocks come from the catalogue through Make,
 * are saved with PayloadWriter and loaded with PayloadReader, while Append builds buffers by hand
 * where a case needs exact bytes. A stored value can be the order only if it equals the number of
 * coefficients before it minus one, and the loading tests are built around values that meet or
 * miss that condition.
 */
#include "core/blocks/arbitrary_signal_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/blocks/payload.h"
#include "core/blocks/transfer_function_block.h"

namespace zarvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Goes through CreateBlock so that the catalogue's factory is tested too. Ownership moves from the
// Block pointer to one of the derived type; the release comes first so that two smart pointers
// never own the same object.
std::unique_ptr<ArbitrarySignalBlock> Make() {
  std::unique_ptr<Block> block = CreateBlock(118);
  auto* signal = dynamic_cast<ArbitrarySignalBlock*>(block.get());
  EXPECT_NE(signal, nullptr);
  block.release();
  return std::unique_ptr<ArbitrarySignalBlock>(signal);
}

// Rounds x to Real6 and appends its six bytes, the unit in which the payload sizes below are
// counted.
void Append(Bytes& out, long double x) {
  for (const std::uint8_t b : Real6(x).ToBytes())
    out.push_back(b);
}

std::vector<double> Values(std::span<const Real6> values) {
  std::vector<double> out;
  for (const Real6 v : values)
    out.push_back(v.Value());
  return out;
}

// Order 0 still means one coefficient, a0. Parameter 0 carries the order as a number, so it has to
// follow SetOrder.
TEST(ArbitrarySignalBlockTest, NewBlockHasOrderZeroAndUnitCoefficients) {
  const auto block = Make();
  EXPECT_EQ(block->Order(), 0);
  EXPECT_EQ(Values(block->Coefficients()), (std::vector<double>{1.0}));
  ASSERT_EQ(block->ParameterCount(), 1U);
  EXPECT_EQ(block->Parameter(0).value.Value(), 0.0);
  EXPECT_FALSE(block->Parameter(0).named);
  // Coefficients beyond the order are 1 as well, so raising the order shows them.
  block->SetOrder(3);
  EXPECT_EQ(Values(block->Coefficients()), (std::vector<double>{1.0, 1.0, 1.0, 1.0}));
  EXPECT_EQ(block->Parameter(0).value.Value(), 3.0);
}

TEST(ArbitrarySignalBlockTest, PayloadIsTheCoefficientsThenTheOrder) {
  const auto block = Make();
  Bytes out;
  PayloadWriter writer(out);
  block->SaveParameters(writer);
  EXPECT_EQ(out, (Bytes{0x81, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 0}));

  // Order 2 gives three coefficients, and a2 keeps its initial 1. In bytes, 3 is 1.5 * 2: the
  // exponent byte goes from 0x81 to 0x82 and the fraction .5 becomes 0x40 in the last byte.
  block->SetOrder(2);
  block->SetCoefficient(1, 3.0L);
  // The writer still refers to this buffer, so the bytes of the first save must go before the
  // second is compared.
  out.clear();
  block->SaveParameters(writer);
  EXPECT_EQ(out, (Bytes{0x81, 0, 0, 0, 0, 0x00,     // a0 = 1
                        0x82, 0, 0, 0, 0, 0x40,     // a1 = 3
                        0x81, 0, 0, 0, 0, 0x00,     // a2 = 1
                        0x82, 0, 0, 0, 0, 0x00}));  // n = 2
}

// What follows the signal block in the same buffer.
enum class Next { kNothing, kAmplifier, kLongTransferFunction };

// One buffer to load: the coefficients, the order worked out from their count, then the bytes of
// the block named by next.
struct LoadCase {
  std::string what;
  std::vector<long double> coefficients;  // n + 1 of them
  Next next;
  bool limitSet;  // whether the reader limits the block as the scheme reader does
};

// Several rows hold more than one value that could be the order. With 1, 1, 1, 1, 3 the third
// value also reads as order 1, since two coefficients stand before it, yet the expected order is
// 3; a search that stopped at the first match would fail here.
TEST(ArbitrarySignalBlockTest, LoadFindsTheOrder) {
  const LoadCase cases[] = {
      {"n = 0, default, alone", {1}, Next::kNothing, true},
      {"n = 0, edited, amplifier after, no limit", {-2.5}, Next::kAmplifier, false},
      {"n = 1, default, amplifier after", {1, 1}, Next::kAmplifier, true},
      {"n = 1, longer transfer function after", {2, 3}, Next::kLongTransferFunction, true},
      // a1 = 0 also looks like a count 0; the end of the room decides.
      {"n = 3, a1 = 0, amplifier after", {7, 0, 5, 6}, Next::kAmplifier, true},
      {"n = 3, default, alone, no limit", {1, 1, 1, 1}, Next::kNothing, false},
      {"n = 3, edited, amplifier after, no limit", {0.5, 1, 2, 3.25}, Next::kAmplifier, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.coefficients.size()) - 1;
    Bytes bytes;
    for (const long double a : c.coefficients)
      Append(bytes, a);
    Append(bytes, n);
    // The smallest size the following block can have, not its real size. For the transfer function
    // that is 14: two degree bytes and one six-byte coefficient for each polynomial.
    std::size_t followingMinimum = 0;
    if (c.next == Next::kAmplifier) {
      Append(bytes, 9.0L);
      followingMinimum = 6;
    } else if (c.next == Next::kLongTransferFunction) {
      // (4 + 5 p) / (1 + 6 p): 12 bytes longer than the smallest transfer function.
      bytes.push_back(1);
      bytes.push_back(1);
      for (const long double x : {4.0L, 5.0L, 1.0L, 6.0L})
        Append(bytes, x);
      followingMinimum = 14;
    }

    PayloadReader reader(bytes);
    // The limit can lie beyond the end of the signal block. In the row with the long transfer
    // function the buffer has 18 + 26 = 44 bytes and the limit is 30, so 12 bytes of the next
    // block are in reach and must not be taken for an order.
    if (c.limitSet) reader.SetLimit(bytes.size() - followingMinimum);
    const auto block = Make();
    block->LoadParameters(reader);
    EXPECT_EQ(block->Order(), n);
    EXPECT_EQ(block->Parameter(0).value.Value(), static_cast<double>(n));
    std::vector<double> expected(c.coefficients.begin(), c.coefficients.end());
    EXPECT_EQ(Values(block->Coefficients()), expected);
    // n + 1 coefficients and the order itself, six bytes each. The reader must stop exactly here,
    // or the next block would load from the wrong place.
    EXPECT_EQ(reader.Position(), 6U * static_cast<std::size_t>(n + 2));

    // The limit was meant for the signal block alone; the following block needs the rest of the
    // buffer.
    reader.SetLimit(bytes.size());
    if (c.next == Next::kAmplifier) {
      const auto amplifier = CreateBlock(30);
      amplifier->LoadParameters(reader);
      EXPECT_EQ(amplifier->Parameter(0).value.Value(), 9.0);
    } else if (c.next == Next::kLongTransferFunction) {
      const auto link = CreateBlock(28);
      link->LoadParameters(reader);
      Polynom p;
      link->Denominator(p);
      EXPECT_EQ(p.degree, 1);
      EXPECT_EQ(PolyCoef(p, 1), 6.0L);
    }
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ArbitrarySignalBlockTest, RoundTripOfTheLargestOrder) {
  const auto original = Make();
  original->SetOrder(255);
  // None of these coefficients can pass for an order: 0.25 * i - 3 equals i - 1 for no i from 0
  // up. The only match is the real order, 255, after 256 coefficients. Quarter steps are also
  // stored without rounding.
  for (int i = 0; i <= 255; ++i)
    original->SetCoefficient(i, 0.25L * i - 3.0L);
  Bytes bytes;
  PayloadWriter writer(bytes);
  original->SaveParameters(writer);
  ASSERT_EQ(bytes.size(), 6U * 257U);

  const auto loaded = Make();
  PayloadReader reader(bytes);
  loaded->LoadParameters(reader);
  EXPECT_EQ(loaded->Order(), 255);
  EXPECT_EQ(Values(loaded->Coefficients()), Values(original->Coefficients()));
}

// Each buffer lacks a value that fits as the order. In 1, 1, 2 the last value would need three
// coefficients before it but has two.
TEST(ArbitrarySignalBlockTest, DamagedPayloadIsAFileError) {
  struct Case {
    std::string what;
    std::vector<long double> values;
    std::size_t extraBytes;
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"one value only", {1}, 0},
      {"no value equals its position", {5, 5}, 0},
      {"count not a whole number", {1, 0.5}, 0},
      {"count larger than the coefficients before it", {1, 1, 2}, 0},
      {"count cut short", {1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes;
    for (const long double v : c.values)
      Append(bytes, v);
    // Three bytes are half of a Real6, so the order begins but cannot be read whole.
    bytes.insert(bytes.end(), c.extraBytes, 0);
    PayloadReader reader(bytes);
    const auto block = Make();
    try {
      block->LoadParameters(reader);
      ADD_FAILURE() << "no error";
    } catch (const SchemeFileError& e) {
      EXPECT_STREQ(e.what(), "damaged arbitrary-signal block");
    }
  }
}

// Order 2 must give three rows, one for each coefficient and none for the order, although the
// order is the block's only parameter record.
TEST(ArbitrarySignalBlockTest, ListsOnlyTheCoefficientsWithoutNames) {
  const auto block = Make();
  block->SetOrder(2);
  block->SetCoefficient(1, 3.0L);
  ParameterTable table;
  table.OpenBlockRow(7, "Генератор произвольного сигнала");
  block->ListParameters(table);
  const auto& rows = table.Rows();
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].blockNumber, 7);
  const char* values[] = {"1", "3", "1"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].parameterName, "") << i;
    EXPECT_EQ(rows[i].value, values[i]) << i;
  }
}

// 255 is the largest order and the last coefficient index. A bad order and a bad index raise
// different exception types, and a refused order leaves the old one in place.
TEST(ArbitrarySignalBlockTest, OrderAndIndexOutsideTheTableAreRefused) {
  const auto block = Make();
  EXPECT_THROW(block->SetOrder(256), std::invalid_argument);
  EXPECT_THROW(block->SetOrder(-1), std::invalid_argument);
  EXPECT_THROW(block->SetCoefficient(256, 1.0L), std::out_of_range);
  EXPECT_EQ(block->Order(), 0);
}

}  // namespace
}  // namespace zarvex
