#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/blocks/block_kind.h"
#include "core/lang/language.h"

namespace zarvex {

class Block;
struct KindInfo;

// Which loop-cutting pass of the run preparation may contract a kind.
enum class LoopSet : std::uint8_t { kNone, kAlgebraic, kDynamic };

// How a kind lays out its bytes in a scheme file.
enum class PayloadKind : std::uint8_t {
  kValues,            // the saved values, in order, 6 bytes each
  kTransferFunction,  // two degree bytes, then numerator and denominator coefficients
  kArbitrarySignal,   // the table of the arbitrary-signal generator
};

struct ParameterSpec {
  // The name shown in the parameter table and dialog; for a bare (unnamed) value, its label.
  std::string_view name;
  long double defaultValue = 0.0L;
  // False for a bare value: edited and saved like a parameter, never varied, nameless in the table.
  bool named = true;
};

// How a multi-input kind takes its inputs: in list order, or one input of a marked side first.
enum class InputOrder : std::uint8_t {
  kListOrder,
  kMinusFirst,  // the input entering at the minus side goes first, the plus inputs follow
  kPlusFirst,   // the plus input goes first, the minus inputs follow
};

using BlockFactory = std::unique_ptr<Block> (*)(const KindInfo&);

// The factory of a kind class that is built from its catalogue row alone.
template <class Kind>
std::unique_ptr<Block> MakeBlock(const KindInfo& kind) {
  return std::make_unique<Kind>(kind);
}

// Everything the program knows about one block kind, one row per code 17..143.
struct KindInfo {
  std::uint8_t code = 0;
  std::string_view nameRu;  // name in the block bank; empty where the bank shows none
  std::string_view nameEn;  // the same name in English; empty where the Russian one is
  std::string_view nameRo;  // Romanian name where one exists; empty otherwise
  std::uint8_t inputs = 0;  // 0, 1, 3 or 7 input references
  InputOrder inputOrder = InputOrder::kListOrder;
  // Sides at which an arrow enters the block's minus input (subtraction blocks only).
  bool minusFromBelow = false;
  bool minusFromAbove = false;
  std::span<const ParameterSpec> parameters;
  std::span<const std::uint8_t> saved;  // indices into parameters, in payload order
  PayloadKind payload = PayloadKind::kValues;
  int helpContext = -1;           // -1: the kind has none and keeps the caller's context
  std::uint8_t bankGroup = 2;     // palette index of its background in the big bank
  bool constantStepOnly = false;  // forces the constant-step driver
  LoopSet loopSet = LoopSet::kNone;
  bool polynomialTransfer = false;  // may lie on a transfer-function path
  // The run preparation refuses a block of the kind wired from more than one connection; other
  // one-input kinds take the last one wired.
  bool oneConnectionOnly = false;
  // The run preparation refuses a block of the kind unless it has exactly one input and at most
  // one output (the phase plane, which plots one signal against its derivative).
  bool oneInputOneOutput = false;
  // Enter on the block, and the analysis commands of the Run menu, start the analysis methods
  // (the frequency-characteristic block) instead of the parameter dialog.
  bool runsAnalysis = false;
  // Space on the block opens its dialog as the correction of the scheme (the correction link).
  bool correctsOnSpace = false;
  // 1..6 for the additional-input selector of that number; 0 for every other kind.
  std::uint8_t selector = 0;
  BlockFactory factory = nullptr;  // every row has one; the self-check refuses a row without

  [[nodiscard]] constexpr BlockKind Id() const { return static_cast<BlockKind>(code); }
  [[nodiscard]] constexpr bool Is(BlockKind kind) const { return Id() == kind; }
};

inline constexpr int kFirstKindCode = CodeOf(kFirstBlockKind);
inline constexpr int kLastKindCode = CodeOf(kLastBlockKind);

bool IsKindCode(int code);
// The row of a kind; throws std::out_of_range for a code outside 17..143.
const KindInfo& KindOf(int code);
const KindInfo& KindOf(BlockKind kind);

// The fewest bytes a block of the kind writes into a scheme file.
std::size_t MinimumPayloadSize(const KindInfo& kind);

// Names of any cell code as the block-name table gives them (arrows, connection elements, blocks).
std::string_view CellNameRu(int code);
std::string_view CellNameRo(int code);
std::string_view CellNameEn(int code);
std::string_view CellName(int code, NameLanguage language);

}  // namespace zarvex
