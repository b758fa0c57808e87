/*
 * Overwrites the scheme's varied parameters during a run from tables of times and values. A table
 * is tied to its parameter by position alone: table j serves entry j of the list that
 * MarkedParameters collects, so marking another parameter earlier in the scheme shifts the later
 * ones to other tables. Prepare builds the list and Step writes through it, so Prepare must come
 * first.
 */
#include "core/blocks/observers/regime_parameters_block.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/run_context.h"
#include "core/ui/ui.h"

namespace zarvex {

int RegimeParametersBlock::Areas() const {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast, so
  // a huge value cannot overflow the int.
  const long double r = std::nearbyint(static_cast<long double>(areas_));
  return static_cast<int>(std::clamp(r, 0.0L, static_cast<long double>(kMaxAreas)));
}

// Negative positions become huge unsigned ones, which at() refuses as well.
void RegimeParametersBlock::SetSwitch(int parameter, int k, Switch entry) {
  tables_.at(static_cast<std::size_t>(parameter)).switches.at(static_cast<std::size_t>(k)) = entry;
}

void RegimeParametersBlock::SetInitialValue(int parameter, std::optional<Real6> value) {
  tables_.at(static_cast<std::size_t>(parameter)).initial = value;
}

const RegimeParametersBlock::Switch& RegimeParametersBlock::SwitchAt(int parameter, int k) const {
  return tables_.at(static_cast<std::size_t>(parameter)).switches.at(static_cast<std::size_t>(k));
}

VariedParameterList RegimeParametersBlock::MarkedParameters(RunContext& context) {
  VariedParameterList list(kMaxParameters);
  for (const auto& block : context.SchemeBlocks()) {
    // This only saves needless calls: one block may still offer more parameters than there is room
    // for, and RegisterVaried ignores the surplus.
    if (list.Full()) break;
    block->CollectVariedParameters(list);
  }
  return list;
}

void RegimeParametersBlock::EditParameters(RunContext& context) {
  const VariedParameterList list = MarkedParameters(context);
  RegimeAreasRequest request;
  request.areas = Areas();
  for (int j = 0; j < list.Count(); ++j) {
    const Table& table = tables_[static_cast<std::size_t>(j)];
    RegimeAreasRequest::Row& offered = request.rows.emplace_back();
    offered.name = list.Entry(j).name;
    offered.initial = table.initial;
    for (std::size_t k = 0; k < table.switches.size(); ++k)
      offered.switches[k] = {table.switches[k].time, table.switches[k].value};
  }
  // The dialog works on the request, not on the tables, so a refusal leaves every table as it was.
  if (!context.ui().EditRegimeAreas(request)) return;
  SetAreas(std::clamp(request.areas, 0, kMaxAreas));
  // The smaller count keeps j inside tables_. Tables beyond the returned rows keep their contents.
  const std::size_t edited = std::min(request.rows.size(), tables_.size());
  for (std::size_t j = 0; j < edited; ++j) {
    const RegimeAreasRequest::Row& answer = request.rows[j];
    tables_[j].initial = answer.initial;
    for (std::size_t k = 0; k < answer.switches.size(); ++k)
      tables_[j].switches[k] = {answer.switches[k].time, answer.switches[k].value};
  }
}

void RegimeParametersBlock::Prepare(RunContext& context) {
  output = 0.0L;
  clock_ = 0.0L;
  list_ = MarkedParameters(context);
  for (int j = 0; j < list_.Count(); ++j) {
    const std::optional<Real6>& initial = tables_[static_cast<std::size_t>(j)].initial;
    if (initial) list_.Entry(j).value = *initial;
  }
}

void RegimeParametersBlock::Step(RunContext& context) {
  const RunState& run = context.run;
  // A variable step calls the block at every evaluation of the integrator: its clock is then
  // model time, and switches act only at accepted points, so that a rejected stage beyond a
  // switching time leaves the parameters as they were.
  if (run.variable) {
    if (run.trial) return;
    clock_ = run.t;
  } else {
    // Advanced before the tables are read: with a step of 0.5 the first call already compares
    // against 0.5, so switches at 0 and at 0.5 both act in it.
    clock_ = clock_ + run.step;
  }
  const auto areas = static_cast<std::size_t>(Areas());
  for (int j = 0; j < list_.Count(); ++j) {
    const Table& table = tables_[static_cast<std::size_t>(j)];
    for (std::size_t k = 0; k < areas; ++k) {
      // Every switch already due is applied again at each step, and the highest index wins, not
      // the latest time. With times 1 and 2 in that order, a clock of 2 leaves the second value;
      // in the reverse order it leaves the value for time 1. Times must therefore ascend within
      // the areas in use.
      if (table.switches[k].time <= clock_) list_.Entry(j).value = table.switches[k].value;
    }
  }
}

}  // namespace zarvex
