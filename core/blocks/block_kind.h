#pragma once

#include <cstdint>

namespace zarvex {

// Every block kind by what it is. The value is the kind's code: the number a scheme file stores
// for the block and the index of its catalogue row.
enum class BlockKind : std::uint8_t {
  kSummation = 17,
  kSubtractionMinusBelow = 18,  // the minus input enters from below
  kSubtractionMinusAbove = 19,  // the minus input enters from above
  kSubtractionMinusSides = 20,  // the minus inputs enter from above and below
  kMultiplication = 21,
  kAperiodicLink = 22,
  kRealDifferentiatingLink = 23,
  kIntegroDifferentiatingLink = 24,
  kPiRegulator = 25,
  kOscillatoryLink = 26,
  kIntegratingLink = 27,
  kArbitraryLink = 28,
  kIdealDifferentiatingLink = 29,
  kAmplifier = 30,
  kDelayLink = 31,
  kInverter = 32,
  kStepInput = 33,
  kHarmonicInput = 34,
  kRandomInput = 35,
  kDeltaFunction = 36,
  kRampInput = 37,
  kModulus = 38,
  kImpulseElement = 39,
  kDampedOscillation = 40,
  kMemoryDevice = 41,
  kPulseShaper = 42,
  kParabola = 43,
  kToggle = 44,
  kBacklash = 45,
  kCorrectionLink = 46,
  kOptimisation = 47,
  kAnalogueToLogic = 48,
  kUniversalInverter = 49,
  kIntegratorHeldAtZero = 50,     // held while a control input is 0
  kIntegratorHeldAtNonZero = 51,  // held while a control input is not 0
  kNormallyClosedContact = 52,
  kNormallyOpenContact = 53,
  kAdditionalInput1 = 54,
  kAdditionalInput2 = 55,
  kAdditionalInput3 = 56,
  kAdditionalInput4 = 57,
  kAdditionalInput5 = 58,
  kAdditionalInput6 = 59,
  kFrequencyCharacteristics = 60,
  kXyRecorder = 61,
  kTimeCharacteristics = 62,
  kPhasePlane = 63,
  kControlledDelayLink = 64,
  kInverseProportionality = 65,
  kIdealRelay = 66,
  kSaturation = 67,
  kSaturationDeadZone = 68,
  kDeadZone = 69,
  kDeadZoneRelay = 70,
  kHysteresisRelay = 71,
  kHysteresisDeadZoneRelay = 72,
  kPowerFunction = 73,
  kAsymmetricAmplifier = 74,
  kPowersOfA = 75,
  kUniversalQuantiser = 76,
  kBinaryQuantiser = 77,
  kRegimeParameters = 78,
  kQuadraticFunction = 79,
  kSignumRelay = 80,
  kCommutator = 81,
  kTypicalStructure1 = 82,
  kTypicalStructure2 = 83,
  kComparator = 84,
  kSine = 85,
  kCosine = 86,
  kTangent = 87,
  kArctangent = 88,
  kExponential = 89,
  kLogarithm = 90,
  kNot = 91,
  kAnd3 = 92,
  kOr3 = 93,
  kNand3 = 94,
  kNor3 = 95,
  kExclusiveOr = 96,
  kRandomBinaryInput = 97,
  kLeftLimit = 98,
  kRightLimit = 99,
  kMaximumSelector = 100,
  kMinimumSelector = 101,
  kDigitalRegulator = 102,
  kAmplitudeControlledHarmonic = 103,
  kFrequencyControlledHarmonic = 104,
  kRectangularPulse = 105,
  kRectangularPulseTrain = 106,
  kTriangularPulse = 107,
  kSawtooth1 = 108,
  kRectangularSignal = 109,
  kSawtooth2 = 110,
  kSawtooth3 = 111,
  kPowerOfBaseTime = 112,   // a^t
  kPowerOfTime = 113,       // t^a
  kBell = 114,              // exp(-t^2)
  kTimeTimesDecay = 115,    // t exp(-t)
  kSquareTimesDecay = 116,  // A t^2 exp(-k t)
  kSawtooth4 = 117,
  kArbitrarySignal = 118,
  kOneShot = 119,
  kNaturalLogOfTime = 120,  // ln(A t)
  kDecimalLogOfTime = 121,  // lg(A t)
  kExponentOfTime = 122,    // exp(k t)
  kMaximumMemory = 123,
  kMinimumMemory = 124,
  kCommutatorI = 125,
  kCommutatorII = 126,
  kAsynchronousRsTrigger = 127,
  kAsynchronousJkTrigger = 128,
  kTTrigger = 129,
  kLevelRsTrigger = 130,
  kLevelJkTrigger = 131,
  kLevelDTrigger = 132,
  kEdgeRsTrigger = 133,
  kEdgeJkTrigger = 134,
  kEdgeDTrigger = 135,
  kMultiplexer = 136,
  kPulseCounter = 137,
  kLowPassFilter = 138,
  kSecondOrderLowPassFilter = 139,
  kHighPassFilter = 140,
  kSecondOrderHighPassFilter = 141,
  kBandPassFilter = 142,
  kBandStopFilter = 143,
};

inline constexpr BlockKind kFirstBlockKind = BlockKind::kSummation;
inline constexpr BlockKind kLastBlockKind = BlockKind::kBandStopFilter;
// The kinds drawn on one cell end here; every later kind covers 3 by 3 cells.
inline constexpr BlockKind kLastOneCellKind = BlockKind::kMultiplication;
inline constexpr BlockKind kFirstLargeKind = BlockKind::kAperiodicLink;

// The code a scheme file stores for the kind.
constexpr int CodeOf(BlockKind kind) {
  return static_cast<int>(kind);
}

}  // namespace zarvex
