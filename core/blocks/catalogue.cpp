/*
 * Constant table with one row per block kind, indexed by kind code, that drives how blocks are
 * created, wired, edited, saved and named. Rows are built at compile time: Row fills the common
 * fields from shared parameter and payload lists, and small wrappers then change the few fields
 * that set a kind apart. KindOf hands out references into the table, and Block reads its defaults,
 * saved order, input count and factory through them. Nothing here changes at run time, so no order
 * of calls matters. The name lookups also cover the connection cells below the first kind, which
 * have no row.
 */
#include "core/blocks/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/blocks/families.h"
#include "core/blocks/kind_names_ro.h"

namespace zarvex {
namespace {

using P = ParameterSpec;
using S = std::uint8_t;

// Parameter lists, shared by the kinds that have the same one. A bare value carries its dialog
// label and named = false.
constexpr P kGainTimeNu[] = {{"K", 1}, {"T", 1}, {"Nu", 0}};
// The position in a list is the index used by Block::Parameter, by the base dialog and by the
// payload orders below: here Ta is 0, Tb is 1 and Nu is 2. Inserting or swapping entries therefore
// means changing the payload order of each kind that uses the list, as well as the indices its
// block asks for.
constexpr P kTaTbNu[] = {{"Ta", 1}, {"Tb", 1}, {"Nu", 0}};
constexpr P kTimeNu[] = {{"T", 1}, {"Nu", 0}};
// The base dialog asks a, b, k in this order while the payload starts with k. The two orders are
// independent: this list sets the first, kSave201 the second.
constexpr P kOscillatory[] = {{"a", 1}, {"b", 1}, {"k", 1}};
// Kinds 27, 50 and 51 share this list, so a changed default or label reaches all three.
constexpr P kGainNu[] = {{"k", 1}, {"Nu", 0}};
constexpr P kLowerK[] = {{"k", 1}};
// Differs from kLowerK only in the case of the label. Kinds 43 and 48 carry K, kinds 30, 89 and
// 122 carry k, so merging the two lists would change the name in some records.
constexpr P kUpperK[] = {{"K", 1}};
constexpr P kTime[] = {{"T", 1}};
constexpr P kStep[] = {{"C", 1}};
constexpr P kHarmonic[] = {{"Phase", 0}, {"Amplitude", 1}, {"w", 1}};
// The second value of the random source is kept beside R but no dialog shows it, so it has no
// label of its own.
constexpr P kRandom[] = {{"R", 1.525902e-05L, false}, {"", 1, false}};
// Kind 37 saves index 0 alone, so in a newly created block the base load sets K and leaves H.y. at
// the 0 given by SetDefaults.
constexpr P kRamp[] = {{"K", 1, false}, {"H.y.", 0, false}};
// Same label and default as kTime, but bare: SetDefaults copies named = false into the record, and
// the base dialog passes it on with the field. Kind 39 uses this list; kinds 31, 64 and 97 use the
// named one.
constexpr P kBareTime[] = {{"T", 1, false}};
constexpr P kDampedOscillation[] = {{"Decr", 0}, {"Amplitude", 1}, {"w", 1}};
constexpr P kMemoryTime[] = {{"T", 0.1L}};
constexpr P kPulseShaper[] = {{"t imp", 0.1L}, {"T discr", 1}};
constexpr P kToggle[] = {{"Input", 0.1L, false}, {"Output", 1, false}};
constexpr P kBacklash[] = {{"a", 1}, {"k", 1}, {"Nu", 0}};
constexpr P kInverter[] = {{"Kinv.OX:", 0}, {"Kinv.OY:", 0}, {"Kinv.Oo:", 0}};
constexpr P kIdealRelay[] = {{"Bx", 0}, {"b", 1}, {"c", -1}};
// Shared by kinds 67 and 70, which also have the same payload order; a default changed for one
// changes the other.
constexpr P kFourLevels[] = {{"a", 1}, {"b", 1}, {"c", -1}, {"d", -1}};
// The negative side mirrors the positive one in the same order: d = -a, e = -b and f = -c, that is
// 1, 0.5, 1 against -1, -0.5, -1.
constexpr P kSaturationDeadZone[] = {{"a", 1},  {"b", 0.5L},  {"c", 1},
                                     {"d", -1}, {"e", -0.5L}, {"f", -1}};
constexpr P kDeadZone[] = {{"a", 1}, {"b", -1}, {"K", 1}};
// Nu starts at 1 here, as in kSignumRelay, whereas kNu and the lists of the links start it at 0.
// One common Nu entry would change the defaults of one of these groups.
constexpr P kHysteresis[] = {{"a", 1}, {"b", 0.5L}, {"c", -1}, {"d", -0.5L}, {"Nu", 1}};
// The mirror pairs are a with d, b with f and c with e: 0.3 is matched by -0.3 in the last place,
// not in the fifth. Values carried over by position from kSaturationDeadZone would therefore pair
// up wrongly.
constexpr P kHysteresisDeadZone[] = {{"a", 1},  {"b", 0.3L},  {"c", 0.5L},
                                     {"d", -1}, {"e", -0.5L}, {"f", -0.3L}};
constexpr P kAsymmetric[] = {{"A", 1}, {"B", 1}, {"C", 0}};
constexpr P kUpperA[] = {{"A", 1}};
constexpr P kQuantiser[] = {{"Step OY", 1}, {"Step OX", 1}};
constexpr P kBinaryQuantiser[] = {{"Weigth 1", 1}};
constexpr P kQuadratic[] = {{"k", 1}, {"Up", 0}};
constexpr P kSignumRelay[] = {{"d", 1}, {"Nu", 1}, {"Tnep", 0}};
constexpr P kCommutator[] = {{"T", 0}, {"A", 1}, {"NU", 1}};
constexpr P kStructure[] = {{"Kx1", 1}, {"Kx2", 1}, {"Nu", 0}};
constexpr P kComparator[] = {{"A", 1}, {"B", -1}};
constexpr P kOneSidedLimit[] = {{"a", 1}, {"b", 1}, {"k", 1}};
constexpr P kDigitalRegulator[] = {{"k_p-reg", 1}, {"k_i-reg", 0}, {"k_d-reg", 0}};
// The amplitude is bare while Phase and w are named. It still takes its place in the payload,
// because the base save looks only at the index list and not at named.
constexpr P kAmplitudeControlled[] = {{"Phase", 0}, {"w", 1}, {"amplitude", 1, false}};
constexpr P kFrequencyControlled[] = {{"A", 1}, {"Phase", 0}, {"frequency", 1, false}};
constexpr P kRectangularPulse[] = {{"A", 1}, {"T1", 1}, {"T2", 2}};
constexpr P kRectangularPulses[] = {{"A", 1}, {"ti", 0.5L}, {"T", 1}};
constexpr P kTriangularPulse[] = {{"A", 1}, {"t1", 1}, {"t2", 2}, {"t3", 3}};
// Kind 108 lists ti before T, while kinds 110, 111 and 117 list T before ti. The payload orders
// undo the difference: {A, ti, T} with kSave012 and {A, T, ti} with kSave021 both write A, ti, T,
// so the defaults give 1, 1, 2 in either case.
constexpr P kSawtoothRiseFirst[] = {{"A", 1}, {"ti", 1}, {"T", 2}};
constexpr P kRectangularSignal[] = {{"A", 1}, {"B", -1}, {"t-", 0.5L}, {"t+", 0.5L}};
constexpr P kSawtoothPeriodFirst[] = {{"A", 1}, {"T", 2}, {"ti", 1}};
constexpr P kLowerA[] = {{"a", 1}};
constexpr P kDampedSquare[] = {{"A", 1}, {"k", 0.1L}};
// The coefficient table of the arbitrary signal lives in its block; the row holds the bare n.
// Its saved list is empty because the block writes its own payload, as the transfer function
// kinds do.
constexpr P kSignalOrder[] = {{"n", 0, false}};
constexpr P kOneShot[] = {{"A", 1}, {"t", 1}};
// One list for the trigger kinds 127..135, so each of them has a payload of one value under
// kSave0.
constexpr P kNu[] = {{"Nu", 0}};
constexpr P kCounter[] = {{"K", 2}, {"A", 1}};
// {k, Wo} with kSave01 and {Wo, k} with kSave10 both put k first in the payload. Only the dialog
// order differs between kinds 138 and 140 on one side and 139 and 141 on the other. Reordering one
// of these lists without its payload order would exchange k and Wo when existing files are read.
constexpr P kFilterGainFirst[] = {{"k", 1}, {"Wo", 1}};
constexpr P kFilterCornerFirst[] = {{"Wo", 1}, {"k", 1}};
constexpr P kBandFilter[] = {{"W1", 0.1L}, {"W2", 1}, {"k", 1}};

// Payload orders: indices into the parameter list.
constexpr S kSave0[] = {0};
// An order may leave parameters out. Kind 79 writes index 1 alone, and the base load then leaves
// index 0 as it was.
constexpr S kSave1[] = {1};
constexpr S kSave01[] = {0, 1};
// Writes the second parameter first: kind 44 stores Output and then Input, by default 1 and 0.1.
// Kind 81 stores A and then T.
constexpr S kSave10[] = {1, 0};
constexpr S kSave012[] = {0, 1, 2};
constexpr S kSave021[] = {0, 2, 1};
// Each entry names the parameter that stands at that place in the payload, not the place a
// parameter goes to. Here the first parameter goes last: kind 66 with {Bx, b, c} writes b, c, Bx,
// by default 1, -1, 0, and kind 103 writes w, amplitude, Phase.
constexpr S kSave120[] = {1, 2, 0};
// The third parameter goes first: kind 26 writes k, a, b, kind 104 writes frequency, A, Phase, and
// kinds 142 and 143 write k, W1, W2, by default 1, 0.1, 1. This order is the inverse of kSave120,
// so reading the entries the wrong way round would swap one for the other.
constexpr S kSave201[] = {2, 0, 1};
// Full reversal: kind 34 writes w, Amplitude, Phase and kind 40 writes w, Amplitude, Decr.
constexpr S kSave210[] = {2, 1, 0};
constexpr S kSave0123[] = {0, 1, 2, 3};
constexpr S kSave01234[] = {0, 1, 2, 3, 4};
// The longest order, six values or 36 bytes, for kinds 68 and 72.
constexpr S kSave012345[] = {0, 1, 2, 3, 4, 5};

// Run-mode and analysis membership of a kind, and its special behaviours.
enum Flag : unsigned {
  // Each flag is one bit of an unscoped enum with an unsigned base, so a row can combine them, as
  // kDyn | kPoly | kOneIn = 4 + 8 + 16 = 28, and pass the result straight to Row. A new flag needs
  // the next free power of two and a line in Row that copies it into a KindInfo field; without
  // that line it has no effect.
  kConst = 1U,      // constant-step only
  kAlg = 2U,        // contracted in the algebraic loop pass
  kDyn = 4U,        // contracted in the dynamic loop pass
  kPoly = 8U,       // may lie on a transfer-function path
  kOneIn = 16U,     // refused with more than one connection in
  // Set by kind 63 alone. It has a field of its own and does not also set oneConnectionOnly.
  kInOut = 32U,     // refused unless one connection in and at most one out
  kAnalysis = 64U,  // runs the analysis methods
  kCorrect = 128U,  // Space opens the correction
};

// The arguments are positional, and helpContext and bankGroup are neighbouring ints that the
// compiler would let change places. The row keeps views of the parameter and payload lists, not
// copies, so those lists must live as long as the table; the namespace-scope constants above do.
constexpr KindInfo Row(int code, std::string_view nameRu, std::string_view nameEn, int inputs,
                       std::span<const ParameterSpec> parameters, std::span<const S> saved,
                       int helpContext, int bankGroup, unsigned flags, BlockFactory factory,
                       std::string_view nameRo = {}) {
  // Fields not assigned below, such as payload, selector and inputOrder, keep the initial values
  // KindInfo gives them until one of the wrappers changes them.
  KindInfo k;
  // The cast to one byte would silently drop higher bits, so codes must stay within 0..255; the
  // highest in the table is 143.
  k.code = static_cast<std::uint8_t>(code);
  k.nameRu = nameRu;
  k.nameEn = nameEn;
  k.nameRo = nameRo;
  // Must not exceed Block::kMaxInputs, which is 7: ConnectInputs fills as many entries of its
  // fixed array as this field allows. Kind 136 uses all 7.
  k.inputs = static_cast<std::uint8_t>(inputs);
  k.parameters = parameters;
  k.saved = saved;
  // Stays a signed int because kNone is -1.
  k.helpContext = helpContext;
  k.bankGroup = static_cast<std::uint8_t>(bankGroup);
  k.constantStepOnly = (flags & kConst) != 0;
  // The two loop flags share one field and kAlg is tested first, so it would win if a row set
  // both. For kAlg | kPoly = 10 the test 10 & 2 is not 0 and gives kAlgebraic; kPoly alone, 8,
  // passes both tests and gives kNone.
  k.loopSet = (flags & kAlg) != 0   ? LoopSet::kAlgebraic
              : (flags & kDyn) != 0 ? LoopSet::kDynamic
                                    : LoopSet::kNone;
  k.polynomialTransfer = (flags & kPoly) != 0;
  k.oneConnectionOnly = (flags & kOneIn) != 0;
  k.oneInputOneOutput = (flags & kInOut) != 0;
  k.runsAnalysis = (flags & kAnalysis) != 0;
  k.correctsOnSpace = (flags & kCorrect) != 0;
  // CreateBlock later calls this pointer with the row itself as the argument, so one factory can
  // serve many kinds and still be told which one is wanted; MakeStaticFunction, for example,
  // stands in rows 38 and 99.
  k.factory = factory;
  return k;
}

// Like the other wrappers, takes the row by value and returns the changed copy. Calls can
// therefore be nested around Row inside the constant table, and each wrapper touches only its own
// fields.
constexpr KindInfo WithPayload(KindInfo k, PayloadKind payload) {
  k.payload = payload;
  return k;
}

// Numbers the additional inputs from 1: kinds 54..59 get 1..6. The number is written out in each
// row and not derived from the code, so the two have to be kept in step by hand.
constexpr KindInfo Selector(KindInfo k, int number) {
  k.selector = static_cast<std::uint8_t>(number);
  return k;
}

// A subtraction block: which input goes first and where the minus inputs come in.
constexpr KindInfo Subtraction(KindInfo k, InputOrder order, bool fromBelow, bool fromAbove) {
  // Block::ConnectInputs reads this field to decide which side fills inputs[0]. Kinds 18 and 19
  // put the minus feeds first and kind 20 the plus feeds, although all three name the same
  // factory.
  k.inputOrder = order;
  k.minusFromBelow = fromBelow;
  k.minusFromAbove = fromAbove;
  return k;
}

// For kinds 28 and 46, whose payload length depends on the degrees of the function, so their saved
// list is empty. Without this mark MinimumPayloadSize would count that empty list and answer 0 in
// place of 14.
constexpr KindInfo TransferFunction(KindInfo k) {
  return WithPayload(k, PayloadKind::kTransferFunction);
}

// One-cell blocks have no group of their own: the bank draws every one-cell element on colour 7.
constexpr int kOneCell = 7;
// Help context of kinds 40, 42 and 61. The other rows hold positive numbers, so -1 cannot be
// mistaken for one of them.
constexpr int kNone = -1;
// With no parameters, the base ListParameters removes the open row and the base EditParameters
// opens no dialog. With kNoS, below, the base save and load move no bytes.
constexpr std::span<const P> kNo;
constexpr std::span<const S> kNoS;

// clang-format off
constexpr std::array<KindInfo, kLastKindCode - kFirstKindCode + 1> kKinds = {
//  code  name in the bank                          English name                            in  parameters       saved     help  group  flags
Row(17, "Блок суммирования",                          "Summation block",                      3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSummationBlock, "Blocul sumarii"),
Subtraction(
Row(18, "Блок вычитания",                             "Subtraction block",                    3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kMinusFirst, true, false),
Subtraction(
Row(19, "Блок вычитания",                             "Subtraction block",                    3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kMinusFirst, false, true),
Subtraction(
Row(20, "Блок вычитания",                             "Subtraction block",                    3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kPlusFirst, true, true),
Row(21, "Блок перемножения",                          "Multiplication block",                 3, kNo,             kNoS,        2, kOneCell, kAlg, &MakeMultiplicationBlock, "Blocul inmultire"),
Row(22, "Апериодическое звено",                       "Aperiodic link",                       1, kGainTimeNu,     kSave012,   22,  2, kDyn | kPoly | kOneIn, &MakeAperiodicLink),
Row(23, "Реальное дифференцирующее звено",            "Real differentiating link",            1, kGainTimeNu,     kSave012,   20,  2, kDyn | kPoly | kOneIn, &MakeRealDifferentiatingLink),
Row(24, "Интегро-дифференцирующее звено",             "Integro-differentiating link",         1, kTaTbNu,         kSave012,   24,  2, kDyn | kPoly | kOneIn, &MakeIntegroDifferentiatingLink),
Row(25, "ПИ-регулятор",                               "PI regulator",                         1, kTimeNu,         kSave01,    32,  2, kDyn | kPoly | kOneIn, &MakePiRegulator),
Row(26, "Колебательное звено",                        "Oscillatory link",                     1, kOscillatory,    kSave201,   26,  2, kDyn | kPoly | kOneIn, &MakeOscillatoryLink),
Row(27, "Интегрирующее звено",                        "Integrating link",                     1, kGainNu,         kSave01,    14,  2, kDyn | kPoly | kOneIn, &MakeIntegratingLink),
TransferFunction(
Row(28, "Произвольное звено",                         "Arbitrary link",                       1, kNo,             kNoS,       36,  2, kDyn | kPoly | kOneIn, &MakeTransferFunctionBlock)),
Row(29, "Идеальное дифференцирующее звено",           "Ideal differentiating link",           1, kNo,             kNoS,       16,  2, kConst | kDyn | kPoly | kOneIn, &MakeIdealDifferentiatingLink),
Row(30, "Усилитель",                                  "Amplifier",                            1, kLowerK,         kSave0,     18,  2, kAlg | kPoly | kOneIn, &MakeAmplifier),
Row(31, "Звено запаздывания",                         "Delay link",                           1, kTime,           kSave0,     28,  2, kConst | kDyn | kPoly | kOneIn, &MakeDelayLink),
Row(32, "Инвертор",                                   "Inverter",                             1, kNo,             kNoS,       34,  2, kAlg | kPoly | kOneIn, &MakeInverter),
Row(33, "Ступенчатое воздействие",                    "Step input",                           0, kStep,           kSave0,     66, 12, kPoly, &MakeStepSource),
Row(34, "Гармоническое воздействие",                  "Harmonic input",                       0, kHarmonic,       kSave210,   68, 12, kConst | kPoly, &MakeHarmonicSource),
Row(35, "Случайное воздействие",                      "Random input",                         0, kRandom,         kSave0,     76, 12, kPoly, &MakeRandomSource),
Row(36, "Дельта-функция",                             "Delta function",                       0, kNo,             kNoS,       72, 12, kConst | kPoly, &MakeDeltaSource),
Row(37, "Линейно изменяющееся воздействие",           "Ramp input",                           0, kRamp,           kSave0,     74, 12, kPoly, &MakeRampSource),
Row(38, "Модуль",                                     "Absolute value",                       1, kNo,             kNoS,       60,  9, kAlg | kOneIn, &MakeStaticFunction),
Row(39, "Импульсный элемент",                         "Impulse element",                      1, kBareTime,       kSave0,     82,  9, kConst | kAlg | kOneIn, &MakeImpulseElement),
Row(40, "",                                           "",                                     1, kDampedOscillation, kSave210, kNone, 9, kAlg | kOneIn, &MakeDampedOscillationSource),
Row(41, "Запоминающее Устройство",                    "Memory device",                        1, kMemoryTime,     kSave0,     84,  9, kConst | kAlg | kOneIn, &MakeMemoryDevice),
Row(42, "Формирователь импульсов 2 рода",             "Second-kind pulse shaper",             1, kPulseShaper,    kSave01,  kNone, 9, kAlg | kOneIn, &MakePulseShaper),
Row(43, "Парабола",                                   "Parabola",                             1, kUpperK,         kSave0,     62,  9, kAlg | kOneIn, &MakeStaticFunction),
Row(44, "Триггер",                                    "Toggle",                               1, kToggle,         kSave10,    80,  9, kConst | kAlg | kOneIn, &MakeToggle),
Row(45, "Люфт",                                       "Backlash",                             1, kBacklash,       kSave01,    64,  9, kConst | kAlg | kOneIn, &MakeBacklash),
TransferFunction(
Row(46, "Звено коррекции",                            "Correction link",                      1, kNo,             kNoS,       86,  5, kDyn | kPoly | kOneIn | kCorrect, &MakeTransferFunctionBlock)),
Row(47, "Блок оптимизации",                           "Optimisation block",                   1, kNo,             kNoS,       78,  5, kAlg | kOneIn, &MakeOptimisationBlock),
Row(48, "Преобразователь аналог-логика",              "Analogue-to-logic converter",          1, kUpperK,         kSave0,    214,  5, kConst | kAlg | kOneIn, &MakeLogicGate),
Row(49, "Универсальный инвертор",                     "Universal inverter",                   1, kInverter,       kSave012,   92,  2, kDyn | kPoly | kOneIn, &MakeStaticFunction),
Row(50, "Управляемый интегратор",                     "Controlled integrator",                3, kGainNu,         kSave01,   234,  2, kDyn | kPoly, &MakeControlledIntegrator),
Row(51, "Управляемый интегратор",                     "Controlled integrator",                3, kGainNu,         kSave01,   232,  2, kDyn | kPoly, &MakeControlledIntegrator),
Row(52, "Нормально замкнутый контакт реле",           "Normally closed relay contact",        3, kNo,             kNoS,      236,  2, kDyn | kPoly, &MakeRelayContact),
Row(53, "Нормально разомкнутый контакт реле",         "Normally open relay contact",          3, kNo,             kNoS,      238,  2, kDyn | kPoly, &MakeRelayContact),
Selector(
Row(54, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kDyn | kPoly | kOneIn, &MakeAdditionalInputSelector), 1),
Selector(
Row(55, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kDyn | kPoly | kOneIn, &MakeAdditionalInputSelector), 2),
Selector(
Row(56, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 3),
Selector(
Row(57, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 4),
Selector(
Row(58, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 5),
Selector(
Row(59, "Селектор дополнительного входа",             "Additional input selector",            1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 6),
Row(60, "Блок частотных характеристик",               "Frequency characteristics block",      1, kNo,             kNoS,      100,  8, kAnalysis, &MakeFrequencyBlock),
Row(61, "",                                           "",                                     3, kNo,             kNoS,    kNone,  8, 0, &MakeXyRecorderBlock),
Row(62, "Блок временных характеристик",               "Time characteristics block",           3, kNo,             kNoS,       96,  8, 0, &MakeTimeCharacteristicBlock),
Row(63, "Фазовая плоскость",                          "Phase plane",                          1, kNo,             kNoS,       98,  8, kInOut, &MakePhasePlaneBlock),
Row(64, "Звено с управляемым запаздыванием",          "Controlled delay link",                3, kTime,           kSave0,     30,  2, kConst | kDyn | kPoly, &MakeControlledDelayLink),
Row(65, "Блок обратной пропоциональности",            "Inverse proportionality block",        1, kNo,             kNoS,      210,  9, 0, &MakeInverseProportionality),
Row(66, "Идеальное реле",                             "Ideal relay",                          3, kIdealRelay,     kSave120,   40,  9, 0, &MakeShiftedRelay),
Row(67, "Ограничение",                                "Saturation",                           3, kFourLevels,     kSave0123,  50,  9, 0, &MakeShiftedRelay),
Row(68, "Ограничение и нечувствительность",           "Saturation with dead zone",            3, kSaturationDeadZone, kSave012345, 56, 9, 0, &MakeShiftedRelay),
Row(69, "Нечувствительность",                         "Dead zone",                            3, kDeadZone,       kSave201,   48,  9, 0, &MakeShiftedRelay),
Row(70, "Реле с зоной нечувствительности",            "Relay with dead zone",                 3, kFourLevels,     kSave0123,  42,  9, 0, &MakeShiftedRelay),
Row(71, "Реле с гистерезисом",                        "Relay with hysteresis",                3, kHysteresis,     kSave01234, 44,  9, kConst, &MakeShiftedRelay),
Row(72, "Реле с гистерезисом и зоной нечувств.",      "Relay with hysteresis and dead zone",  3, kHysteresisDeadZone, kSave012345, 46, 9, kConst, &MakeShiftedRelay),
Row(73, "Степенная функция",                          "Power function",                       3, kNo,             kNoS,      118,  1, kConst, &MakePowerFunction),
Row(74, "Асимметричный усилитель",                    "Asymmetric amplifier",                 1, kAsymmetric,     kSave012,  244,  1, 0, &MakeStaticFunction),
Row(75, "Показательная функция",                      "Exponential function of A",            1, kUpperA,         kSave0,    116,  1, 0, &MakeStaticFunction),
Row(76, "Универсальный квантователь",                 "Universal quantiser",                  1, kQuantiser,      kSave01,    90,  1, kConst | kAlg, &MakeUniversalQuantiser),
Row(77, "Двоичный квантователь",                      "Binary quantiser",                     1, kBinaryQuantiser, kSave0,   212,  1, kConst, &MakeStaticFunction),
Row(78, "Блок режимных параметров",                   "Regime parameters block",              1, kNo,             kNoS,       88,  4, 0, &MakeRegimeParametersBlock),
Row(79, "Квадратичная функция",                       "Quadratic function",                   3, kQuadratic,      kSave1,    114,  9, 0, &MakeQuadraticFunction),
Row(80, "Сигнум-реле",                                "Signum relay",                         1, kSignumRelay,    kSave012,   58,  9, kConst, &MakeSignumRelay),
Row(81, "Коммутатор",                                 "Commutator",                           1, kCommutator,     kSave10,   216,  9, 0, &MakeCommutator),
Row(82, "Типовая структура 1 АСМЭ",                   "Typical structure 1 (ASME)",           3, kStructure,      kSave012,  240,  2, 0, &MakeTypicalStructure),
Row(83, "Типовая структура 2 АСМЭ",                   "Typical structure 2 (ASME)",           3, kStructure,      kSave012,  242,  2, 0, &MakeTypicalStructure),
Row(84, "Компаратор",                                 "Comparator",                           3, kComparator,     kSave01,   218,  3, kConst, &MakeComparator),
Row(85, "Функция синус",                              "Sine function",                        1, kNo,             kNoS,      104,  2, 0, &MakeStaticFunction),
Row(86, "Функция косинус",                            "Cosine function",                      1, kNo,             kNoS,      102,  2, 0, &MakeStaticFunction),
Row(87, "Функция тангенс",                            "Tangent function",                     1, kNo,             kNoS,      106,  2, 0, &MakeStaticFunction),
Row(88, "Функция арктангенс",                         "Arctangent function",                  1, kNo,             kNoS,      108,  2, 0, &MakeStaticFunction),
Row(89, "Экспоненциальная функция",                   "Exponential function",                 1, kLowerK,         kNoS,      110,  2, 0, &MakeStaticFunction),
Row(90, "Логарифмическая функция",                    "Logarithmic function",                 1, kNo,             kNoS,      112,  2, 0, &MakeStaticFunction),
Row(91, "Логический элемент НЕ",                      "Logic element NOT",                    1, kNo,             kNoS,      120,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(92, "Логический элемент 3И",                      "Logic element 3AND",                   3, kNo,             kNoS,      124,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(93, "Логический элемент 3ИЛИ",                    "Logic element 3OR",                    3, kNo,             kNoS,      122,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(94, "Логический элемент 3И-НЕ",                   "Logic element 3NAND",                  3, kNo,             kNoS,      126,  5, kConst, &MakeLogicGate),
Row(95, "Логический элемент 3ИЛИ-НЕ",                 "Logic element 3NOR",                   3, kNo,             kNoS,      128,  5, kConst, &MakeLogicGate),
Row(96, "Логический элемент Исключающее ИЛИ",         "Logic element exclusive OR",           3, kNo,             kNoS,      130,  5, kConst, &MakeLogicGate),
Row(97, "Случайное двоичное воздействие",             "Random binary input",                  1, kTime,           kSave0,    204,  5, kConst, &MakeRandomBinarySource),
Row(98, "Ограничение слева",                          "Left limit",                           1, kOneSidedLimit,  kSave012,   52,  9, kConst, &MakeStaticFunction),
Row(99, "Ограничение справа",                         "Right limit",                          1, kOneSidedLimit,  kSave012,   54,  9, kConst, &MakeStaticFunction),
Row(100, "Блок выбора максимума",                     "Maximum selector",                     3, kNo,             kNoS,      220,  3, kConst, &MakeExtremumSelector),
Row(101, "Блок выбора минимума",                      "Minimum selector",                     3, kNo,             kNoS,      222,  3, kConst, &MakeExtremumSelector),
Row(102, "Цифровой регулятор",                        "Digital regulator",                    1, kDigitalRegulator, kSave012, 38,  1, kConst, &MakeDigitalRegulator),
Row(103, "Генератор гармонического сигнала",          "Harmonic signal generator",            1, kAmplitudeControlled, kSave120, 144, 12, kConst, &MakeControlledHarmonicGenerator),
Row(104, "Генератор гармонического сигнала",          "Harmonic signal generator",            1, kFrequencyControlled, kSave201, 146, 12, kConst, &MakeControlledHarmonicGenerator),
Row(105, "Генератор прямоугольного импульса",         "Rectangular pulse generator",          1, kRectangularPulse, kSave012, 148, 12, kConst, &MakeRectangularPulseGenerator),
Row(106, "Генератор прямоугольных импульсов",         "Rectangular pulse train generator",    1, kRectangularPulses, kSave012, 150, 12, kConst, &MakeRectangularPulseTrainGenerator),
Row(107, "Генератор треугольного импульса",           "Triangular pulse generator",           1, kTriangularPulse, kSave0123, 152, 12, kConst, &MakeTriangularPulseGenerator),
Row(108, "Генератор пилообразного сигнала",           "Sawtooth signal generator",            1, kSawtoothRiseFirst, kSave012, 154, 12, kConst, &MakeSawtoothGenerator),
Row(109, "Генератор прямоугольного сигнала",          "Rectangular signal generator",         1, kRectangularSignal, kSave0123, 160, 12, kConst, &MakeRectangularSignalGenerator),
Row(110, "Генератор пилообразного сигнала",           "Sawtooth signal generator",            1, kSawtoothPeriodFirst, kSave021, 156, 12, kConst, &MakeSawtoothGenerator),
Row(111, "Генератор пилообразного сигнала",           "Sawtooth signal generator",            1, kSawtoothPeriodFirst, kSave021, 158, 12, kConst, &MakeSawtoothGenerator),
Row(112, "Генератор функции времени",                 "Time function generator",              1, kLowerA,         kSave0,    162, 12, kConst, &MakeTimeFunctionGenerator),
Row(113, "Генератор функции времени",                 "Time function generator",              1, kLowerA,         kSave0,    164, 12, kConst, &MakeTimeFunctionGenerator),
Row(114, "Генератор функции времени",                 "Time function generator",              1, kNo,             kNoS,      166, 12, kConst, &MakeTimeFunctionGenerator),
Row(115, "Генератор функции времени",                 "Time function generator",              1, kNo,             kNoS,      168, 12, kConst, &MakeTimeFunctionGenerator),
Row(116, "Генератор функции времени",                 "Time function generator",              1, kDampedSquare,   kSave01,   170, 12, kConst, &MakeTimeFunctionGenerator),
Row(117, "Генератор пилообразного сигнала",           "Sawtooth signal generator",            1, kSawtoothPeriodFirst, kSave021, 156, 12, kConst, &MakeSawtoothGenerator),
WithPayload(
Row(118, "Генератор произвольного сигнала",           "Arbitrary signal generator",           1, kSignalOrder,    kNoS,      178, 12, kConst, &MakeArbitrarySignalBlock),
    PayloadKind::kArbitrarySignal),
Row(119, "Ждущий генератор (одновибратор)",           "Waiting generator (one-shot)",         1, kOneShot,        kSave01,   180, 12, kConst, &MakeOneShotGenerator),
Row(120, "Генератор функции времени",                 "Time function generator",              1, kUpperA,         kSave0,    172, 12, kConst, &MakeTimeFunctionGenerator),
Row(121, "Генератор функции времени",                 "Time function generator",              1, kUpperA,         kSave0,    174, 12, kConst, &MakeTimeFunctionGenerator),
Row(122, "Генератор функции времени",                 "Time function generator",              1, kLowerK,         kSave0,    176, 12, kConst, &MakeTimeFunctionGenerator),
Row(123, "Блок запоминания максимума",                "Maximum memory block",                 1, kNo,             kNoS,      224,  3, kConst, &MakeExtremumMemory),
Row(124, "Блок запоминания минимума",                 "Minimum memory block",                 1, kNo,             kNoS,      226,  3, kConst, &MakeExtremumMemory),
Row(125, "Коммутатор - I",                            "Commutator - I",                       3, kNo,             kNoS,      228,  3, kConst, &MakeSelectorCommutator),
Row(126, "Коммутатор - II",                           "Commutator - II",                      3, kNo,             kNoS,      230,  3, kConst, &MakeSelectorCommutator),
Row(127, "Асинхронный RS-триггер",                    "Asynchronous RS flip-flop",            3, kNu,             kSave0,    182,  5, kConst, &MakeTrigger),
Row(128, "Асинхронный JK-триггер",                    "Asynchronous JK flip-flop",            3, kNu,             kSave0,    184,  5, kConst, &MakeTrigger),
Row(129, "T-триггер",                                 "T flip-flop",                          1, kNu,             kSave0,    186,  5, kConst, &MakeTrigger),
Row(130, "RS-триггер, синхронизируемый по уровню",    "Level-triggered RS flip-flop",         3, kNu,             kSave0,    188,  5, kConst, &MakeTrigger),
Row(131, "JK-триггер, синхронизируемый по уровню",    "Level-triggered JK flip-flop",         3, kNu,             kSave0,    190,  5, kConst, &MakeTrigger),
Row(132, "D-триггер, синхронизируемый по уровню",     "Level-triggered D flip-flop",          3, kNu,             kSave0,    192,  5, kConst, &MakeTrigger),
Row(133, "RS-триггер, синхронизируемый по фронту",    "Edge-triggered RS flip-flop",          3, kNu,             kSave0,    194,  5, kConst, &MakeTrigger),
Row(134, "JK-триггер, синхронизируемый по фронту",    "Edge-triggered JK flip-flop",          3, kNu,             kSave0,    196,  5, kConst, &MakeTrigger),
Row(135, "D-триггер, синхронизируемый по фронту",     "Edge-triggered D flip-flop",           3, kNu,             kSave0,    198,  5, kConst, &MakeTrigger),
Row(136, "Селектор-мультиплексор (4 канала на 1) со стробированием","Strobed multiplexer (4 channels to 1)",7, kNo, kNoS,   202,  5, kConst, &MakeMultiplexer),
Row(137, "Счетчик с произвольным коэффициентом счета","Counter with arbitrary modulus",       1, kCounter,       kSave01,   200,  5, kConst, &MakePulseCounter),
Row(138, "Фильтр низких частот I-порядка",            "First-order low-pass filter",          1, kFilterGainFirst, kSave01,  132,  9, kConst | kPoly, &MakeLowPassFilter),
Row(139, "Фильтр низких частот II-порядка",           "Second-order low-pass filter",         1, kFilterCornerFirst, kSave10, 134, 9, kConst | kPoly, &MakeSecondOrderLowPassFilter),
Row(140, "Фильтр высоких частот I-порядка",           "First-order high-pass filter",         1, kFilterGainFirst, kSave01,  136,  9, kConst | kPoly, &MakeHighPassFilter),
Row(141, "Фильтр высоких частот II-порядка",          "Second-order high-pass filter",        1, kFilterCornerFirst, kSave10, 138, 9, kConst | kPoly, &MakeSecondOrderHighPassFilter),
Row(142, "Полосно-пропускающий фильтр",               "Band-pass filter",                     1, kBandFilter,     kSave201,  140,  9, kConst | kPoly, &MakeBandPassFilter),
Row(143, "Заграждающий фильтр ",                      "Band-stop filter",                     1, kBandFilter,     kSave201,  142,  9, kConst | kPoly, &MakeBandStopFilter),
};
// clang-format on

// A row out of place or a payload index past its parameter list would silently shift every
// later file read, so the table checks itself at compile time.
// That every row has a factory is checked by the catalogue's tests instead: a sanitizer build
// cannot compare function addresses in a constant expression.
constexpr bool TableIsConsistent() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const KindInfo& k = kKinds[i];
    // The array index stands for the code, so row i must carry the first code plus i: index 3
    // needs 17 + 3 = 20. Leaving out row 21 would put row 22 at index 4, where 21 is expected, and
    // stop the build.
    if (k.code != static_cast<std::size_t>(kFirstKindCode) + i) return false;
    for (std::size_t s = 0; s < k.saved.size(); ++s) {
      // Block reads its records with at(), which would throw at run time for such an index. With
      // two parameters the valid indices are 0 and 1, so kSave012 would be refused for its 2.
      if (k.saved[s] >= k.parameters.size()) return false;
      // Compares each index with the ones before it. An order such as {0, 0} would store one
      // parameter twice, and on reading the second value would replace the first. The double loop
      // is cheap, as no order has more than six entries.
      for (std::size_t t = 0; t < s; ++t) {
        if (k.saved[t] == k.saved[s]) return false;
      }
    }
  }
  return true;
}
// Makes a failed check a compile error, so a table with shifted rows cannot reach a running
// program.
static_assert(TableIsConsistent());

// Bytes one Real6 takes in a payload. The arbitrary signal block counts with a constant of the
// same name and value, and the two must agree, because its reader relies on the room that these
// minimum sizes leave.
constexpr std::size_t kRealSize = 6;

// Names of the one-cell elements without a block object, codes 1..16. The name table has an
// entry for the connection elements 5..15 only, so the junction 16 has no name. The up and down
// arrows begin with a Latin C there; the names are kept as the table has them.
constexpr std::string_view kConnectionRu = "Элемент соединения";
constexpr std::string_view kConnectionRo = "Element de legatura";
constexpr int kLastConnectionNamed = 15;
// Indexed by code - 1, so the order right, left, up, down belongs to codes 1 to 4 and must be the
// same in all three arrow arrays.
constexpr std::string_view kArrowsRu[] = {"Стрелка вправо", "Стрелка влево", "Cтрелка вверх",
                                          "Cтрелка вниз"};
constexpr std::string_view kArrowsRo[] = {"Sageata dreapta", "Sageata stinga", "Sageata sus",
                                          "Sageata jos"};
constexpr std::string_view kArrowsEn[] = {"Right arrow", "Left arrow", "Up arrow", "Down arrow"};
constexpr std::string_view kConnectionEn = "Connection element";
// Both the last arrow code and the length of the arrow arrays. The lookups use it as their bound,
// so code 4 reads index 3, the last entry; raising it without extending all three arrays would
// read past their ends.
constexpr int kLastArrow = 4;

}  // namespace

// Both ends are included. KindOf and the name lookups use this test before they turn a code into
// an index, so it is what keeps codes from a file or a cell inside the table.
bool IsKindCode(int code) {
  return code >= kFirstKindCode && code <= kLastKindCode;
}

// Throws for codes such as 16 or 144 before touching the table. Otherwise the result refers into
// constant static storage and stays valid for the whole run, which lets Block keep a plain pointer
// to its row.
const KindInfo& KindOf(int code) {
  if (!IsKindCode(code)) throw std::out_of_range("no block kind " + std::to_string(code));
  // Code 17 maps to index 0, 118 to 101 and 143 to 126.
  return kKinds[static_cast<std::size_t>(code - kFirstKindCode)];
}

const KindInfo& KindOf(BlockKind kind) {
  // Goes through the checked lookup as well, so an enum value cast from a number outside the range
  // throws and does not index past the table.
  return KindOf(CodeOf(kind));
}

// The fewest bytes a block of this kind can take in a file. The scheme reader sets aside this much
// for each block that follows, and what remains is the room a payload of unknown length may use.
// An answer that is too large would cut that room short; one that is too small would leave the
// length less certain.
std::size_t MinimumPayloadSize(const KindInfo& kind) {
  switch (kind.payload) {
    case PayloadKind::kValues:
      // Exact and not just a minimum, since these payloads have a fixed length: kind 68 takes 6 *
      // 6 = 36 bytes and a kind with an empty order takes 0.
      return kRealSize * kind.saved.size();
    case PayloadKind::kTransferFunction:
      // Both degrees 0: the two degree bytes and one coefficient each.
      return 2 + kRealSize + kRealSize;
    // Order 0 still has one coefficient, so the least is 6 + 6 = 12 bytes. In exactly that room
    // FindOrder counts two values and first tries order 2 - 2 = 0.
    case PayloadKind::kArbitrarySignal:
      // a_0 and n.
      return 2 * kRealSize;
  }
  // Reached only for a payload kind without a case above. A new kind needs its own case, or the
  // reader would set aside no room for it.
  return 0;
}

// Never throws: code 0, negative codes, the junction 16 and codes above the last kind give an
// empty view. An empty answer does not prove that a code is invalid, because the rows of kinds 40
// and 61 have empty names too.
std::string_view CellNameRu(int code) {
  if (code >= 1 && code <= kLastArrow) return kArrowsRu[code - 1];
  // The arrows were handled above, so this covers codes 5 to 15, which share one name.
  if (code > kLastArrow && code <= kLastConnectionNamed) return kConnectionRu;
  if (IsKindCode(code)) return KindOf(code).nameRu;
  return {};
}

// Has the same ranges in the same order as CellNameRu; a change to the connection codes has to be
// made in all three lookups.
std::string_view CellNameEn(int code) {
  if (code >= 1 && code <= kLastArrow) return kArrowsEn[code - 1];
  if (code > kLastArrow && code <= kLastConnectionNamed) return kConnectionEn;
  if (IsKindCode(code)) return KindOf(code).nameEn;
  return {};
}

// Chooses the lookup by language and does not fall back between languages: a name that is empty in
// English is returned empty, even if another language has one.
std::string_view CellName(int code, NameLanguage language) {
  switch (language) {
    case NameLanguage::kEnglish:
      return CellNameEn(code);
    case NameLanguage::kRomanian:
      return CellNameRo(code);
    case NameLanguage::kRussian:
      // Leaves the switch to reach the return after it, so a language value without a case also
      // gets the Russian name.
      break;
  }
  return CellNameRu(code);
}

std::string_view CellNameRo(int code) {
  if (code >= 1 && code <= kLastArrow) return kArrowsRo[code - 1];
  if (code > kLastArrow && code <= kLastConnectionNamed) return kConnectionRo;
  if (IsKindCode(code)) {
    // Only rows 17 to 21 carry a Romanian name of their own.
    const std::string_view row = KindOf(code).nameRo;
    // The row's name comes first and KindNameRo supplies the rest: code 17 gives the text in its
    // row, while code 22, whose row leaves the argument at its empty default, is looked up by
    // code.
    return row.empty() ? KindNameRo(code) : row;
  }
  return {};
}

}  // namespace zarvex
