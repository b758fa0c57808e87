#include <utility>

#include "core/blocks/families.h"
#include "core/blocks/linear/controlled_integrators.h"
#include "core/blocks/linear/delays.h"
#include "core/blocks/linear/digital_regulator.h"
#include "core/blocks/linear/filters.h"
#include "core/blocks/linear/structural_blocks.h"
#include "core/blocks/linear/typical_links.h"
#include "core/blocks/linear/typical_structures.h"

namespace zarvex {
namespace {

// The arbitrary and correction links (28, 46) have their factory in the catalogue row, because
// their payload is their own.
constexpr std::pair<int, BlockFactory> kLinearKinds[] = {
    {17, &MakeBlock<SummationBlock>},
    {18, &MakeBlock<SubtractionBlock>},
    {19, &MakeBlock<SubtractionBlock>},
    {20, &MakeBlock<SubtractionBlock>},
    {21, &MakeBlock<MultiplicationBlock>},
    {22, &MakeBlock<AperiodicLink>},
    {23, &MakeBlock<RealDifferentiatingLink>},
    {24, &MakeBlock<IntegroDifferentiatingLink>},
    {25, &MakeBlock<PiRegulator>},
    {26, &MakeBlock<OscillatoryLink>},
    {27, &MakeBlock<IntegratingLink>},
    {29, &MakeBlock<IdealDifferentiatingLink>},
    {30, &MakeBlock<Amplifier>},
    {31, &MakeBlock<DelayLink>},
    {32, &MakeBlock<Inverter>},
    {50, &MakeBlock<ControlledIntegrator>},
    {51, &MakeBlock<ControlledIntegrator>},
    {64, &MakeBlock<ControlledDelayLink>},
    {65, &MakeBlock<InverseProportionality>},
    {82, &MakeBlock<TypicalStructure>},
    {83, &MakeBlock<TypicalStructure>},
    {102, &MakeBlock<DigitalRegulator>},
    {138, &MakeBlock<LowPassFilter>},
    {139, &MakeBlock<SecondOrderLowPassFilter>},
    {140, &MakeBlock<HighPassFilter>},
    {141, &MakeBlock<SecondOrderHighPassFilter>},
    {142, &MakeBlock<BandPassFilter>},
    {143, &MakeBlock<BandStopFilter>},
};

}  // namespace

BlockFactory LinearFactory(int code) {
  for (const auto& [kindCode, factory] : kLinearKinds) {
    if (kindCode == code) return factory;
  }
  return nullptr;
}

}  // namespace zarvex
