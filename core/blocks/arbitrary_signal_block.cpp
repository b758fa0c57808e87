#include "core/blocks/arbitrary_signal_block.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/blocks/parameter_dialog.h"
#include "core/blocks/payload.h"
#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {
namespace {

constexpr std::size_t kRealSize = 6;
constexpr std::size_t kOrderParameter = 0;

// True when the value just after k + 1 coefficients lies within the block's room and equals k,
// that is when the payload could end with the count k there.
bool CountIsAt(const PayloadReader& in, int k) {
  const std::size_t at = in.Position() + kRealSize * static_cast<std::size_t>(k + 1);
  if (at + kRealSize > in.Limit()) return false;
  Real6::Bytes bytes{};
  std::copy_n(in.Data().begin() + static_cast<std::ptrdiff_t>(at), kRealSize, bytes.begin());
  return Real6::FromBytes(bytes).Value() == static_cast<double>(k);
}

// The payload puts its count after the coefficients, so the reader must find n before it knows
// how many coefficients to take. The scheme reader limits the block to the bytes left before the
// smallest payloads of the blocks that follow; when none of those is longer than its smallest,
// the block fills that room exactly and n is its last value, which is the likeliest reading.
// Otherwise (a longer transfer function or signal table follows) the count is a value that sits
// right after as many coefficients as it announces, the smallest first. More than one may fit, and
// only the blocks after can tell which was meant, so the reader is offered every one. None means
// the file is damaged.
int FindOrder(PayloadReader& in) {
  std::vector<int> orders;
  if (in.Limit() >= in.Position()) {
    const std::size_t room = (in.Limit() - in.Position()) / kRealSize;
    if (room >= 2 && room - 2 <= ArbitrarySignalBlock::kMaxOrder) {
      const int k = static_cast<int>(room - 2);
      if (CountIsAt(in, k)) orders.push_back(k);
    }
  }
  for (int k = 0; k <= ArbitrarySignalBlock::kMaxOrder; ++k) {
    if (CountIsAt(in, k) && (orders.empty() || orders.front() != k)) orders.push_back(k);
  }
  const std::size_t chosen = in.ChooseReading(orders.size());
  if (chosen >= orders.size()) throw SchemeFileError("damaged arbitrary-signal block");
  return orders[chosen];
}

}  // namespace

void ArbitrarySignalBlock::SetDefaults() {
  Block::SetDefaults();
  table_.fill(Real6(1.0L));
  order_ = 0;
}

void ArbitrarySignalBlock::EditParameters(RunContext& context) {
  const ProgrammaticEntry& entry = context.programmaticEntry;
  if (entry.active) {
    if (entry.index >= 1 && entry.index <= order_ + 1) SetCoefficient(entry.index - 1, entry.value);
    return;
  }
  context.ui().ShowStatus("Function");
  const DialogField orderRow{kOrderParameter, "n", false};
  if (!EditParameterDialog(context, *this, std::span(&orderRow, 1), false)) return;
  const long double typed = Parameter(kOrderParameter).value;
  SetOrder(static_cast<int>(
      std::clamp(std::nearbyint(typed), 0.0L, static_cast<long double>(kMaxOrder))));
  for (int i = 0; i <= order_; ++i) {
    ParameterRequest request;
    request.marksEnabled = false;
    request.Row(1) = {"a" + std::to_string(i), table_[static_cast<std::size_t>(i)], 0};
    if (!context.AskParameters(request)) return;
    table_[static_cast<std::size_t>(i)] = request.Row(1).value;
  }
}

void ArbitrarySignalBlock::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  long double y = 0.0L;
  for (int i = order_; i >= 0; --i)
    y = y * t + static_cast<long double>(table_[static_cast<std::size_t>(i)]);
  output = y;
}

void ArbitrarySignalBlock::SaveParameters(PayloadWriter& out) const {
  for (const Real6 a : Coefficients())
    out.WriteReal(a);
  out.WriteReal(Real6(static_cast<long double>(order_)));
}

void ArbitrarySignalBlock::ListParameters(ParameterTable& table) const {
  for (int i = 0; i <= order_; ++i) {
    const ParameterRecord entry{table_[static_cast<std::size_t>(i)], 0, "a" + std::to_string(i),
                                false};
    if (i == 0) {
      table.FillParameterRow(entry);
    } else {
      table.AddParameterRow(entry);
    }
  }
}

void ArbitrarySignalBlock::LoadParameters(PayloadReader& in) {
  const int n = FindOrder(in);
  for (int i = 0; i <= n; ++i)
    table_[static_cast<std::size_t>(i)] = in.ReadReal();
  in.ReadReal();  // the count itself, already found
  SetOrder(n);
}

void ArbitrarySignalBlock::SetOrder(int n) {
  if (n < 0 || n > kMaxOrder) throw std::invalid_argument("signal order outside 0..255");
  order_ = static_cast<std::uint8_t>(n);
  Parameter(kOrderParameter).value = Real6(static_cast<long double>(n));
}

void ArbitrarySignalBlock::SetCoefficient(int i, Real6 value) {
  if (i < 0 || i > kMaxOrder) throw std::out_of_range("signal coefficient index outside 0..255");
  table_[static_cast<std::size_t>(i)] = value;
}

}  // namespace zarvex
