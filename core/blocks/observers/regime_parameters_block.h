#pragma once

#include <array>
#include <optional>

#include "core/blocks/block.h"
#include "core/ui/regime_areas_request.h"

namespace zarvex {

// Code 78: switches the scheme's varied parameters to new values at given times of a run. Each
// varied parameter, by its position in the varied-parameter list, has a table of switching times
// with the value that applies from each time on, and optionally an initial value set when the run
// starts. Only the first R switches of every table take part, R the number of areas.
//
// The list is rebuilt from the scheme at every Prepare, since blocks may have been added,
// removed or renumbered since the tables were filled; the list's room of ten parameters bounds
// it, which keeps it sound. Its clock advances by D at every step of a constant-step run and is
// model time in a variable-step run.
class RegimeParametersBlock : public Block {
 public:
  static constexpr int kMaxParameters = VariedParameterList::kCapacity;
  static constexpr int kMaxAreas = RegimeAreasRequest::kMaxAreas;

  struct Switch {
    Real6 time;
    Real6 value;
  };

  explicit RegimeParametersBlock(const KindInfo& kind) : Block(kind) {}

  // The areas dialog over the parameters marked in the scheme now.
  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

  // The number of areas, rounded half to even when used and kept within 0..50.
  void SetAreas(Real6 areas) { areas_ = areas; }
  [[nodiscard]] int Areas() const;
  // Throw std::out_of_range for a parameter position outside 0..9 or a switch outside 0..49.
  void SetSwitch(int parameter, int k, Switch entry);
  void SetInitialValue(int parameter, std::optional<Real6> value);
  [[nodiscard]] const Switch& SwitchAt(int parameter, int k) const;

  // The parameters the last Prepare found marked, in list order.
  [[nodiscard]] const VariedParameterList& Parameters() const { return list_; }

 private:
  // The marked parameters of the scheme, in list order, up to the list's room.
  static VariedParameterList MarkedParameters(RunContext& context);

  struct Table {
    std::optional<Real6> initial;  // none: the parameter keeps its value when the run starts
    std::array<Switch, kMaxAreas> switches{};
  };

  Real6 areas_;
  std::array<Table, kMaxParameters> tables_{};
  VariedParameterList list_;
  Real6 clock_;
};

}  // namespace zarvex
