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
    {17, &SummationBlock::Create},
    {18, &SubtractionBlock::Create},
    {19, &SubtractionBlock::Create},
    {20, &SubtractionBlock::Create},
    {21, &MultiplicationBlock::Create},
    {22, &AperiodicLink::Create},
    {23, &RealDifferentiatingLink::Create},
    {24, &IntegroDifferentiatingLink::Create},
    {25, &PiRegulator::Create},
    {26, &OscillatoryLink::Create},
    {27, &IntegratingLink::Create},
    {29, &IdealDifferentiatingLink::Create},
    {30, &Amplifier::Create},
    {31, &DelayLink::Create},
    {32, &Inverter::Create},
    {50, &ControlledIntegrator::Create},
    {51, &ControlledIntegrator::Create},
    {64, &ControlledDelayLink::Create},
    {65, &InverseProportionality::Create},
    {82, &TypicalStructure::Create},
    {83, &TypicalStructure::Create},
    {102, &DigitalRegulator::Create},
    {138, &LowPassFilter::Create},
    {139, &SecondOrderLowPassFilter::Create},
    {140, &HighPassFilter::Create},
    {141, &SecondOrderHighPassFilter::Create},
    {142, &BandPassFilter::Create},
    {143, &BandStopFilter::Create},
};

}  // namespace

BlockFactory LinearFactory(int code) {
  for (const auto& [kindCode, factory] : kLinearKinds) {
    if (kindCode == code) return factory;
  }
  return nullptr;
}

}  // namespace zarvex
