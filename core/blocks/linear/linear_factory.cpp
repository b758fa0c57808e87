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
constexpr KindRange kLinearKinds[] = {
    {17, 17, &MakeBlock<SummationBlock>},
    {18, 20, &MakeBlock<SubtractionBlock>},
    {21, 21, &MakeBlock<MultiplicationBlock>},
    {22, 22, &MakeBlock<AperiodicLink>},
    {23, 23, &MakeBlock<RealDifferentiatingLink>},
    {24, 24, &MakeBlock<IntegroDifferentiatingLink>},
    {25, 25, &MakeBlock<PiRegulator>},
    {26, 26, &MakeBlock<OscillatoryLink>},
    {27, 27, &MakeBlock<IntegratingLink>},
    {29, 29, &MakeBlock<IdealDifferentiatingLink>},
    {30, 30, &MakeBlock<Amplifier>},
    {31, 31, &MakeBlock<DelayLink>},
    {32, 32, &MakeBlock<Inverter>},
    {50, 51, &MakeBlock<ControlledIntegrator>},
    {64, 64, &MakeBlock<ControlledDelayLink>},
    {65, 65, &MakeBlock<InverseProportionality>},
    {82, 83, &MakeBlock<TypicalStructure>},
    {102, 102, &MakeBlock<DigitalRegulator>},
    {138, 138, &MakeBlock<LowPassFilter>},
    {139, 139, &MakeBlock<SecondOrderLowPassFilter>},
    {140, 140, &MakeBlock<HighPassFilter>},
    {141, 141, &MakeBlock<SecondOrderHighPassFilter>},
    {142, 142, &MakeBlock<BandPassFilter>},
    {143, 143, &MakeBlock<BandStopFilter>},
};

}  // namespace

BlockFactory LinearFactory(int code) {
  return FactoryIn(kLinearKinds, code);
}

}  // namespace zarvex
