/*
 * Collects the input of an analysis block through parameter dialogs. AskValues shows one dialog,
 * AskUntilValid repeats it until a check passes, and AskCoefficients walks through a polynomial
 * one power at a time. The two public functions edit local copies, write them to the block after
 * an answer is accepted, and pass a cancel on as false.
 */
#include "core/analysis/analysis_block_dialogs.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"

namespace zarvex {
namespace {

constexpr long double kMaxEntry = 255.0L;

// Rows that edit values the block keeps outside its parameter list, without check boxes.
bool AskValues(Session& session, FrequencyBlock& block,
               std::initializer_list<std::pair<std::string, Real6*>> rows) {
  std::vector<DialogField> fields;
  for (const auto& [label, value] : rows) {
    DialogField field{0, label, false};
    // The field points at the caller's variable, so that variable has to live until the dialog
    // returns, and a retry starts from the same variable.
    field.value = value;
    fields.push_back(field);
  }
  return EditParameterDialog(session, block, fields, false);
}

// Asks until the answer fits or the dialog is cancelled.
template <class Fits>
bool AskUntilValid(Session& session, FrequencyBlock& block,
                   std::initializer_list<std::pair<std::string, Real6*>> rows, Fits fits) {
  for (;;) {
    // Cancel is tested before the check, so leaving the dialog ends the loop even when the rows
    // hold values that do not fit.
    if (!AskValues(session, block, rows)) return false;
    if (fits()) return true;
    session.ui().ErrorBox(kInputDataError);
    // An injected value would come back the same every time.
    if (session.programmaticEntry.active) return false;
  }
}

// One dialog per power, holding the coefficient and its initial value: degree 2 asks for powers 0,
// 1 and 2. set runs right after an accepted dialog, so cancelling at power 2 leaves 0 and 1
// stored. initial must hold at least degree + 1 entries, as it is indexed without a check.
template <class Set>
bool AskCoefficients(Session& session, FrequencyBlock& block, const char* letter, const Polynom& p,
                     const std::vector<Real6>& initial, Set set) {
  for (int i = 0; i <= p.degree; ++i) {
    const std::string index = std::to_string(i);
    Real6 value = p.coef[static_cast<std::size_t>(i)];
    Real6 start = initial[static_cast<std::size_t>(i)];
    if (!AskValues(session, block, {{letter + index, &value}, {"H.y." + index, &start}})) {
      return false;
    }
    set(i, value, start);
  }
  return true;
}

}  // namespace

bool AskEntry(Session& session, FrequencyBlock& block) {
  Real6 entry = static_cast<long double>(block.Entry());
  const auto fits = [&entry] {
    // Truncation comes before the range test, so 255.7 counts as 255 and -0.5 as 0, while -1 and
    // 256 are refused.
    const long double e = std::trunc(static_cast<long double>(entry));
    return e >= 0.0L && e <= kMaxEntry;
  };
  if (!AskUntilValid(session, block, {{"Entry", &entry}}, fits)) return false;
  block.SetEntry(static_cast<int>(std::trunc(static_cast<long double>(entry))));
  return true;
}

bool AskOwnTransferFunction(Session& session, FrequencyBlock& block) {
  Real6 m = static_cast<long double>(block.OwnNumerator().degree);
  Real6 n = static_cast<long double>(block.OwnDenominator().degree);
  // Degrees are rounded, unlike Entry: 2.6 becomes 3. The check and the stored value use the same
  // rounding, so a degree that passed is the one that is set.
  const auto degree = [](Real6 value) { return std::round(static_cast<long double>(value)); };
  const auto fits = [&] {
    return degree(m) >= 0.0L && degree(m) <= Polynom::kMaxDegree && degree(n) >= 0.0L &&
           degree(n) <= Polynom::kMaxDegree;
  };
  if (!AskUntilValid(session, block, {{"m", &m}, {"n", &n}}, fits)) return false;
  // The degrees go in first because the coefficient loops take their count from the block's
  // polynomials. The && below skips the denominator once a numerator dialog is cancelled.
  block.SetDegrees(static_cast<int>(degree(m)), static_cast<int>(degree(n)));
  return AskCoefficients(session, block, "a", block.OwnNumerator(), block.NumeratorInitialValues(),
                         [&block](int i, Real6 value, Real6 start) {
                           block.SetNumeratorCoefficient(i, value, start);
                         }) &&
         AskCoefficients(session, block, "b", block.OwnDenominator(),
                         block.DenominatorInitialValues(),
                         [&block](int i, Real6 value, Real6 start) {
                           block.SetDenominatorCoefficient(i, value, start);
                         });
}

}  // namespace zarvex
