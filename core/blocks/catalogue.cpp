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
constexpr P kTaTbNu[] = {{"Ta", 1}, {"Tb", 1}, {"Nu", 0}};
constexpr P kTimeNu[] = {{"T", 1}, {"Nu", 0}};
constexpr P kOscillatory[] = {{"a", 1}, {"b", 1}, {"k", 1}};
constexpr P kGainNu[] = {{"k", 1}, {"Nu", 0}};
constexpr P kLowerK[] = {{"k", 1}};
constexpr P kUpperK[] = {{"K", 1}};
constexpr P kTime[] = {{"T", 1}};
constexpr P kStep[] = {{"C", 1}};
constexpr P kHarmonic[] = {{"Phase", 0}, {"Amplitude", 1}, {"w", 1}};
// The second value of the random source is kept beside R but no dialog shows it, so it has no
// label of its own.
constexpr P kRandom[] = {{"R", 1.525902e-05L, false}, {"", 1, false}};
constexpr P kRamp[] = {{"K", 1, false}, {"H.y.", 0, false}};
constexpr P kBareTime[] = {{"T", 1, false}};
constexpr P kDampedOscillation[] = {{"Decr", 0}, {"Amplitude", 1}, {"w", 1}};
constexpr P kMemoryTime[] = {{"T", 0.1L}};
constexpr P kPulseShaper[] = {{"t imp", 0.1L}, {"T discr", 1}};
constexpr P kToggle[] = {{"Input", 0.1L, false}, {"Output", 1, false}};
constexpr P kBacklash[] = {{"a", 1}, {"k", 1}, {"Nu", 0}};
constexpr P kInverter[] = {{"Kinv.OX:", 0}, {"Kinv.OY:", 0}, {"Kinv.Oo:", 0}};
constexpr P kIdealRelay[] = {{"Bx", 0}, {"b", 1}, {"c", -1}};
constexpr P kFourLevels[] = {{"a", 1}, {"b", 1}, {"c", -1}, {"d", -1}};
constexpr P kSaturationDeadZone[] = {{"a", 1},  {"b", 0.5L},  {"c", 1},
                                     {"d", -1}, {"e", -0.5L}, {"f", -1}};
constexpr P kDeadZone[] = {{"a", 1}, {"b", -1}, {"K", 1}};
constexpr P kHysteresis[] = {{"a", 1}, {"b", 0.5L}, {"c", -1}, {"d", -0.5L}, {"Nu", 1}};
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
constexpr P kAmplitudeControlled[] = {{"Phase", 0}, {"w", 1}, {"amplitude", 1, false}};
constexpr P kFrequencyControlled[] = {{"A", 1}, {"Phase", 0}, {"frequency", 1, false}};
constexpr P kRectangularPulse[] = {{"A", 1}, {"T1", 1}, {"T2", 2}};
constexpr P kRectangularPulses[] = {{"A", 1}, {"ti", 0.5L}, {"T", 1}};
constexpr P kTriangularPulse[] = {{"A", 1}, {"t1", 1}, {"t2", 2}, {"t3", 3}};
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
constexpr P kNu[] = {{"Nu", 0}};
constexpr P kCounter[] = {{"K", 2}, {"A", 1}};
constexpr P kFilterGainFirst[] = {{"k", 1}, {"Wo", 1}};
constexpr P kFilterCornerFirst[] = {{"Wo", 1}, {"k", 1}};
constexpr P kBandFilter[] = {{"W1", 0.1L}, {"W2", 1}, {"k", 1}};

// Payload orders: indices into the parameter list.
constexpr S kSave0[] = {0};
constexpr S kSave1[] = {1};
constexpr S kSave01[] = {0, 1};
constexpr S kSave10[] = {1, 0};
constexpr S kSave012[] = {0, 1, 2};
constexpr S kSave021[] = {0, 2, 1};
constexpr S kSave120[] = {1, 2, 0};
constexpr S kSave201[] = {2, 0, 1};
constexpr S kSave210[] = {2, 1, 0};
constexpr S kSave0123[] = {0, 1, 2, 3};
constexpr S kSave01234[] = {0, 1, 2, 3, 4};
constexpr S kSave012345[] = {0, 1, 2, 3, 4, 5};

// Run-mode and analysis membership of a kind, and its special behaviours.
enum Flag : unsigned {
  kConst = 1U,      // constant-step only
  kAlg = 2U,        // contracted in the algebraic loop pass
  kDyn = 4U,        // contracted in the dynamic loop pass
  kPoly = 8U,       // may lie on a transfer-function path
  kOneIn = 16U,     // refused with more than one connection in
  kInOut = 32U,     // refused unless one connection in and at most one out
  kAnalysis = 64U,  // runs the analysis methods
  kCorrect = 128U,  // Space opens the correction
};

constexpr KindInfo Row(int code, std::string_view nameRu, int inputs,
                       std::span<const ParameterSpec> parameters, std::span<const S> saved,
                       int helpContext, int bankGroup, unsigned flags, BlockFactory factory,
                       std::string_view nameRo = {}) {
  KindInfo k;
  k.code = static_cast<std::uint8_t>(code);
  k.nameRu = nameRu;
  k.nameRo = nameRo;
  k.inputs = static_cast<std::uint8_t>(inputs);
  k.parameters = parameters;
  k.saved = saved;
  k.helpContext = helpContext;
  k.bankGroup = static_cast<std::uint8_t>(bankGroup);
  k.constantStepOnly = (flags & kConst) != 0;
  k.loopSet = (flags & kAlg) != 0   ? LoopSet::kAlgebraic
              : (flags & kDyn) != 0 ? LoopSet::kDynamic
                                    : LoopSet::kNone;
  k.polynomialTransfer = (flags & kPoly) != 0;
  k.oneConnectionOnly = (flags & kOneIn) != 0;
  k.oneInputOneOutput = (flags & kInOut) != 0;
  k.runsAnalysis = (flags & kAnalysis) != 0;
  k.correctsOnSpace = (flags & kCorrect) != 0;
  k.factory = factory;
  return k;
}

constexpr KindInfo WithPayload(KindInfo k, PayloadKind payload) {
  k.payload = payload;
  return k;
}

constexpr KindInfo Selector(KindInfo k, int number) {
  k.selector = static_cast<std::uint8_t>(number);
  return k;
}

// A subtraction block: which input goes first and where the minus inputs come in.
constexpr KindInfo Subtraction(KindInfo k, InputOrder order, bool fromBelow, bool fromAbove) {
  k.inputOrder = order;
  k.minusFromBelow = fromBelow;
  k.minusFromAbove = fromAbove;
  return k;
}

constexpr KindInfo TransferFunction(KindInfo k) {
  return WithPayload(k, PayloadKind::kTransferFunction);
}

// One-cell blocks have no group of their own: the bank draws every one-cell element on colour 7.
constexpr int kOneCell = 7;
constexpr int kNone = -1;
constexpr std::span<const P> kNo;
constexpr std::span<const S> kNoS;

// clang-format off
constexpr std::array<KindInfo, kLastKindCode - kFirstKindCode + 1> kKinds = {
//  code  name in the bank                          in  parameters       saved     help  group  flags
Row(17, "Блок суммирования",                          3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSummationBlock, "Blocul sumarii"),
Subtraction(
Row(18, "Блок вычитания",                             3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kMinusFirst, true, false),
Subtraction(
Row(19, "Блок вычитания",                             3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kMinusFirst, false, true),
Subtraction(
Row(20, "Блок вычитания",                             3, kNo,             kNoS,        2, kOneCell, kAlg | kPoly, &MakeSubtractionBlock, "Blocul scadere"), InputOrder::kPlusFirst, true, true),
Row(21, "Блок перемножения",                          3, kNo,             kNoS,        2, kOneCell, kAlg, &MakeMultiplicationBlock, "Blocul inmultire"),
Row(22, "Апериодическое звено",                       1, kGainTimeNu,     kSave012,   22,  2, kDyn | kPoly | kOneIn, &MakeAperiodicLink),
Row(23, "Реальное дифференцирующее звено",            1, kGainTimeNu,     kSave012,   20,  2, kDyn | kPoly | kOneIn, &MakeRealDifferentiatingLink),
Row(24, "Интегро-дифференцирующее звено",             1, kTaTbNu,         kSave012,   24,  2, kDyn | kPoly | kOneIn, &MakeIntegroDifferentiatingLink),
Row(25, "ПИ-регулятор",                               1, kTimeNu,         kSave01,    32,  2, kDyn | kPoly | kOneIn, &MakePiRegulator),
Row(26, "Колебательное звено",                        1, kOscillatory,    kSave201,   26,  2, kDyn | kPoly | kOneIn, &MakeOscillatoryLink),
Row(27, "Интегрирующее звено",                        1, kGainNu,         kSave01,    14,  2, kDyn | kPoly | kOneIn, &MakeIntegratingLink),
TransferFunction(
Row(28, "Произвольное звено",                         1, kNo,             kNoS,       36,  2, kDyn | kPoly | kOneIn, &MakeTransferFunctionBlock)),
Row(29, "Идеальное дифференцирующее звено",           1, kNo,             kNoS,       16,  2, kConst | kDyn | kPoly | kOneIn, &MakeIdealDifferentiatingLink),
Row(30, "Усилитель",                                  1, kLowerK,         kSave0,     18,  2, kAlg | kPoly | kOneIn, &MakeAmplifier),
Row(31, "Звено запаздывания",                         1, kTime,           kSave0,     28,  2, kConst | kDyn | kPoly | kOneIn, &MakeDelayLink),
Row(32, "Инвертор",                                   1, kNo,             kNoS,       34,  2, kAlg | kPoly | kOneIn, &MakeInverter),
Row(33, "Ступенчатое воздействие",                    0, kStep,           kSave0,     66, 12, kPoly, &MakeStepSource),
Row(34, "Гармоническое воздействие",                  0, kHarmonic,       kSave210,   68, 12, kConst | kPoly, &MakeHarmonicSource),
Row(35, "Случайное воздействие",                      0, kRandom,         kSave0,     76, 12, kPoly, &MakeRandomSource),
Row(36, "Дельта-функция",                             0, kNo,             kNoS,       72, 12, kConst | kPoly, &MakeDeltaSource),
Row(37, "Линейно изменяющееся воздействие",           0, kRamp,           kSave0,     74, 12, kPoly, &MakeRampSource),
Row(38, "Модуль",                                     1, kNo,             kNoS,       60,  9, kAlg | kOneIn, &MakeStaticFunction),
Row(39, "Импульсный элемент",                         1, kBareTime,       kSave0,     82,  9, kConst | kAlg | kOneIn, &MakeImpulseElement),
Row(40, "",                                           1, kDampedOscillation, kSave210, kNone, 9, kAlg | kOneIn, &MakeDampedOscillationSource),
Row(41, "Запоминающее Устройство",                    1, kMemoryTime,     kSave0,     84,  9, kConst | kAlg | kOneIn, &MakeMemoryDevice),
Row(42, "Формирователь импульсов 2 рода",             1, kPulseShaper,    kSave01,  kNone, 9, kAlg | kOneIn, &MakePulseShaper),
Row(43, "Парабола",                                   1, kUpperK,         kSave0,     62,  9, kAlg | kOneIn, &MakeStaticFunction),
Row(44, "Триггер",                                    1, kToggle,         kSave10,    80,  9, kConst | kAlg | kOneIn, &MakeToggle),
Row(45, "Люфт",                                       1, kBacklash,       kSave01,    64,  9, kConst | kAlg | kOneIn, &MakeBacklash),
TransferFunction(
Row(46, "Звено коррекции",                            1, kNo,             kNoS,       86,  5, kDyn | kPoly | kOneIn | kCorrect, &MakeTransferFunctionBlock)),
Row(47, "Блок оптимизации",                           1, kNo,             kNoS,       78,  5, kAlg | kOneIn, &MakeOptimisationBlock),
Row(48, "Преобразователь аналог-логика",              1, kUpperK,         kSave0,    214,  5, kConst | kAlg | kOneIn, &MakeLogicGate),
Row(49, "Универсальный инвертор",                     1, kInverter,       kSave012,   92,  2, kDyn | kPoly | kOneIn, &MakeStaticFunction),
Row(50, "Управляемый интегратор",                     3, kGainNu,         kSave01,   234,  2, kDyn | kPoly, &MakeControlledIntegrator),
Row(51, "Управляемый интегратор",                     3, kGainNu,         kSave01,   232,  2, kDyn | kPoly, &MakeControlledIntegrator),
Row(52, "Нормально замкнутый контакт реле",           3, kNo,             kNoS,      236,  2, kDyn | kPoly, &MakeRelayContact),
Row(53, "Нормально разомкнутый контакт реле",         3, kNo,             kNoS,      238,  2, kDyn | kPoly, &MakeRelayContact),
Selector(
Row(54, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kDyn | kPoly | kOneIn, &MakeAdditionalInputSelector), 1),
Selector(
Row(55, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kDyn | kPoly | kOneIn, &MakeAdditionalInputSelector), 2),
Selector(
Row(56, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 3),
Selector(
Row(57, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 4),
Selector(
Row(58, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 5),
Selector(
Row(59, "Селектор дополнительного входа",             1, kNo,             kNoS,      246,  7, kPoly, &MakeAdditionalInputSelector), 6),
Row(60, "Блок частотных характеристик",               1, kNo,             kNoS,      100,  8, kAnalysis, &MakeFrequencyBlock),
Row(61, "",                                           3, kNo,             kNoS,    kNone,  8, 0, &MakeXyRecorderBlock),
Row(62, "Блок временных характеристик",               3, kNo,             kNoS,       96,  8, 0, &MakeTimeCharacteristicBlock),
Row(63, "Фазовая плоскость",                          1, kNo,             kNoS,       98,  8, kInOut, &MakePhasePlaneBlock),
Row(64, "Звено с управляемым запаздыванием",          3, kTime,           kSave0,     30,  2, kConst | kDyn | kPoly, &MakeControlledDelayLink),
Row(65, "Блок обратной пропоциональности",            1, kNo,             kNoS,      210,  9, 0, &MakeInverseProportionality),
Row(66, "Идеальное реле",                             3, kIdealRelay,     kSave120,   40,  9, 0, &MakeShiftedRelay),
Row(67, "Ограничение",                                3, kFourLevels,     kSave0123,  50,  9, 0, &MakeShiftedRelay),
Row(68, "Ограничение и нечувствительность",           3, kSaturationDeadZone, kSave012345, 56, 9, 0, &MakeShiftedRelay),
Row(69, "Нечувствительность",                         3, kDeadZone,       kSave201,   48,  9, 0, &MakeShiftedRelay),
Row(70, "Реле с зоной нечувствительности",            3, kFourLevels,     kSave0123,  42,  9, 0, &MakeShiftedRelay),
Row(71, "Реле с гистерезисом",                        3, kHysteresis,     kSave01234, 44,  9, kConst, &MakeShiftedRelay),
Row(72, "Реле с гистерезисом и зоной нечувств.",      3, kHysteresisDeadZone, kSave012345, 46, 9, kConst, &MakeShiftedRelay),
Row(73, "Степенная функция",                          3, kNo,             kNoS,      118,  1, kConst, &MakePowerFunction),
Row(74, "Асимметричный усилитель",                    1, kAsymmetric,     kSave012,  244,  1, 0, &MakeStaticFunction),
Row(75, "Показательная функция",                      1, kUpperA,         kSave0,    116,  1, 0, &MakeStaticFunction),
Row(76, "Универсальный квантователь",                 1, kQuantiser,      kSave01,    90,  1, kConst | kAlg, &MakeUniversalQuantiser),
Row(77, "Двоичный квантователь",                      1, kBinaryQuantiser, kSave0,   212,  1, kConst, &MakeStaticFunction),
Row(78, "Блок режимных параметров",                   1, kNo,             kNoS,       88,  4, 0, &MakeRegimeParametersBlock),
Row(79, "Квадратичная функция",                       3, kQuadratic,      kSave1,    114,  9, 0, &MakeQuadraticFunction),
Row(80, "Сигнум-реле",                                1, kSignumRelay,    kSave012,   58,  9, kConst, &MakeSignumRelay),
Row(81, "Коммутатор",                                 1, kCommutator,     kSave10,   216,  9, 0, &MakeCommutator),
Row(82, "Типовая структура 1 АСМЭ",                   3, kStructure,      kSave012,  240,  2, 0, &MakeTypicalStructure),
Row(83, "Типовая структура 2 АСМЭ",                   3, kStructure,      kSave012,  242,  2, 0, &MakeTypicalStructure),
Row(84, "Компаратор",                                 3, kComparator,     kSave01,   218,  3, kConst, &MakeComparator),
Row(85, "Функция синус",                              1, kNo,             kNoS,      104,  2, 0, &MakeStaticFunction),
Row(86, "Функция косинус",                            1, kNo,             kNoS,      102,  2, 0, &MakeStaticFunction),
Row(87, "Функция тангенс",                            1, kNo,             kNoS,      106,  2, 0, &MakeStaticFunction),
Row(88, "Функция арктангенс",                         1, kNo,             kNoS,      108,  2, 0, &MakeStaticFunction),
Row(89, "Экспоненциальная функция",                   1, kLowerK,         kNoS,      110,  2, 0, &MakeStaticFunction),
Row(90, "Логарифмическая функция",                    1, kNo,             kNoS,      112,  2, 0, &MakeStaticFunction),
Row(91, "Логический элемент НЕ",                      1, kNo,             kNoS,      120,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(92, "Логический элемент 3И",                      3, kNo,             kNoS,      124,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(93, "Логический элемент 3ИЛИ",                    3, kNo,             kNoS,      122,  5, kConst | kDyn | kPoly, &MakeLogicGate),
Row(94, "Логический элемент 3И-НЕ",                   3, kNo,             kNoS,      126,  5, kConst, &MakeLogicGate),
Row(95, "Логический элемент 3ИЛИ-НЕ",                 3, kNo,             kNoS,      128,  5, kConst, &MakeLogicGate),
Row(96, "Логический элемент Исключающее ИЛИ",         3, kNo,             kNoS,      130,  5, kConst, &MakeLogicGate),
Row(97, "Случайное двоичное воздействие",             1, kTime,           kSave0,    204,  5, kConst, &MakeRandomBinarySource),
Row(98, "Ограничение слева",                          1, kOneSidedLimit,  kSave012,   52,  9, kConst, &MakeStaticFunction),
Row(99, "Ограничение справа",                         1, kOneSidedLimit,  kSave012,   54,  9, kConst, &MakeStaticFunction),
Row(100, "Блок выбора максимума",                     3, kNo,             kNoS,      220,  3, kConst, &MakeExtremumSelector),
Row(101, "Блок выбора минимума",                      3, kNo,             kNoS,      222,  3, kConst, &MakeExtremumSelector),
Row(102, "Цифровой регулятор",                        1, kDigitalRegulator, kSave012, 38,  1, kConst, &MakeDigitalRegulator),
Row(103, "Генератор гармонического сигнала",          1, kAmplitudeControlled, kSave120, 144, 12, kConst, &MakeControlledHarmonicGenerator),
Row(104, "Генератор гармонического сигнала",          1, kFrequencyControlled, kSave201, 146, 12, kConst, &MakeControlledHarmonicGenerator),
Row(105, "Генератор прямоугольного импульса",         1, kRectangularPulse, kSave012, 148, 12, kConst, &MakeRectangularPulseGenerator),
Row(106, "Генератор прямоугольных импульсов",         1, kRectangularPulses, kSave012, 150, 12, kConst, &MakeRectangularPulseTrainGenerator),
Row(107, "Генератор треугольного импульса",           1, kTriangularPulse, kSave0123, 152, 12, kConst, &MakeTriangularPulseGenerator),
Row(108, "Генератор пилообразного сигнала",           1, kSawtoothRiseFirst, kSave012, 154, 12, kConst, &MakeSawtoothGenerator),
Row(109, "Генератор прямоугольного сигнала",          1, kRectangularSignal, kSave0123, 160, 12, kConst, &MakeRectangularSignalGenerator),
Row(110, "Генератор пилообразного сигнала",           1, kSawtoothPeriodFirst, kSave021, 156, 12, kConst, &MakeSawtoothGenerator),
Row(111, "Генератор пилообразного сигнала",           1, kSawtoothPeriodFirst, kSave021, 158, 12, kConst, &MakeSawtoothGenerator),
Row(112, "Генератор функции времени",                 1, kLowerA,         kSave0,    162, 12, kConst, &MakeTimeFunctionGenerator),
Row(113, "Генератор функции времени",                 1, kLowerA,         kSave0,    164, 12, kConst, &MakeTimeFunctionGenerator),
Row(114, "Генератор функции времени",                 1, kNo,             kNoS,      166, 12, kConst, &MakeTimeFunctionGenerator),
Row(115, "Генератор функции времени",                 1, kNo,             kNoS,      168, 12, kConst, &MakeTimeFunctionGenerator),
Row(116, "Генератор функции времени",                 1, kDampedSquare,   kSave01,   170, 12, kConst, &MakeTimeFunctionGenerator),
Row(117, "Генератор пилообразного сигнала",           1, kSawtoothPeriodFirst, kSave021, 156, 12, kConst, &MakeSawtoothGenerator),
WithPayload(
Row(118, "Генератор произвольного сигнала",           1, kSignalOrder,    kNoS,      178, 12, kConst, &MakeArbitrarySignalBlock),
    PayloadKind::kArbitrarySignal),
Row(119, "Ждущий генератор (одновибратор)",           1, kOneShot,        kSave01,   180, 12, kConst, &MakeOneShotGenerator),
Row(120, "Генератор функции времени",                 1, kUpperA,         kSave0,    172, 12, kConst, &MakeTimeFunctionGenerator),
Row(121, "Генератор функции времени",                 1, kUpperA,         kSave0,    174, 12, kConst, &MakeTimeFunctionGenerator),
Row(122, "Генератор функции времени",                 1, kLowerK,         kSave0,    176, 12, kConst, &MakeTimeFunctionGenerator),
Row(123, "Блок запоминания максимума",                1, kNo,             kNoS,      224,  3, kConst, &MakeExtremumMemory),
Row(124, "Блок запоминания минимума",                 1, kNo,             kNoS,      226,  3, kConst, &MakeExtremumMemory),
Row(125, "Коммутатор - I",                            3, kNo,             kNoS,      228,  3, kConst, &MakeSelectorCommutator),
Row(126, "Коммутатор - II",                           3, kNo,             kNoS,      230,  3, kConst, &MakeSelectorCommutator),
Row(127, "Асинхронный RS-триггер",                    3, kNu,             kSave0,    182,  5, kConst, &MakeTrigger),
Row(128, "Асинхронный JK-триггер",                    3, kNu,             kSave0,    184,  5, kConst, &MakeTrigger),
Row(129, "T-триггер",                                 1, kNu,             kSave0,    186,  5, kConst, &MakeTrigger),
Row(130, "RS-триггер, синхронизируемый по уровню",    3, kNu,             kSave0,    188,  5, kConst, &MakeTrigger),
Row(131, "JK-триггер, синхронизируемый по уровню",    3, kNu,             kSave0,    190,  5, kConst, &MakeTrigger),
Row(132, "D-триггер, синхронизируемый по уровню",     3, kNu,             kSave0,    192,  5, kConst, &MakeTrigger),
Row(133, "RS-триггер, синхронизируемый по фронту",    3, kNu,             kSave0,    194,  5, kConst, &MakeTrigger),
Row(134, "JK-триггер, синхронизируемый по фронту",    3, kNu,             kSave0,    196,  5, kConst, &MakeTrigger),
Row(135, "D-триггер, синхронизируемый по фронту",     3, kNu,             kSave0,    198,  5, kConst, &MakeTrigger),
Row(136, "Селектор-мультиплексор (4 канала на 1) со стробированием", 7, kNo, kNoS,   202,  5, kConst, &MakeMultiplexer),
Row(137, "Счетчик с произвольным коэффициентом счета", 1, kCounter,       kSave01,   200,  5, kConst, &MakePulseCounter),
Row(138, "Фильтр низких частот I-порядка",            1, kFilterGainFirst, kSave01,  132,  9, kConst | kPoly, &MakeLowPassFilter),
Row(139, "Фильтр низких частот II-порядка",           1, kFilterCornerFirst, kSave10, 134, 9, kConst | kPoly, &MakeSecondOrderLowPassFilter),
Row(140, "Фильтр высоких частот I-порядка",           1, kFilterGainFirst, kSave01,  136,  9, kConst | kPoly, &MakeHighPassFilter),
Row(141, "Фильтр высоких частот II-порядка",          1, kFilterCornerFirst, kSave10, 138, 9, kConst | kPoly, &MakeSecondOrderHighPassFilter),
Row(142, "Полосно-пропускающий фильтр",               1, kBandFilter,     kSave201,  140,  9, kConst | kPoly, &MakeBandPassFilter),
Row(143, "Заграждающий фильтр ",                      1, kBandFilter,     kSave201,  142,  9, kConst | kPoly, &MakeBandStopFilter),
};
// clang-format on

// A row out of place or a payload index past its parameter list would silently shift every
// later file read, so the table checks itself at compile time.
// That every row has a factory is checked by the catalogue's tests instead: a sanitizer build
// cannot compare function addresses in a constant expression.
constexpr bool TableIsConsistent() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const KindInfo& k = kKinds[i];
    if (k.code != static_cast<std::size_t>(kFirstKindCode) + i) return false;
    for (std::size_t s = 0; s < k.saved.size(); ++s) {
      if (k.saved[s] >= k.parameters.size()) return false;
      for (std::size_t t = 0; t < s; ++t) {
        if (k.saved[t] == k.saved[s]) return false;
      }
    }
  }
  return true;
}
static_assert(TableIsConsistent());

constexpr std::size_t kRealSize = 6;

// Names of the one-cell elements without a block object, codes 1..16. The name table has an
// entry for the connection elements 5..15 only, so the junction 16 has no name. The up and down
// arrows begin with a Latin C there; the names are kept as the table has them.
constexpr std::string_view kConnectionRu = "Элемент соединения";
constexpr std::string_view kConnectionRo = "Element de legatura";
constexpr int kLastConnectionNamed = 15;
constexpr std::string_view kArrowsRu[] = {"Стрелка вправо", "Стрелка влево", "Cтрелка вверх",
                                          "Cтрелка вниз"};
constexpr std::string_view kArrowsRo[] = {"Sageata dreapta", "Sageata stinga", "Sageata sus",
                                          "Sageata jos"};
constexpr int kLastArrow = 4;

}  // namespace

bool IsKindCode(int code) {
  return code >= kFirstKindCode && code <= kLastKindCode;
}

const KindInfo& KindOf(int code) {
  if (!IsKindCode(code)) throw std::out_of_range("no block kind " + std::to_string(code));
  return kKinds[static_cast<std::size_t>(code - kFirstKindCode)];
}

const KindInfo& KindOf(BlockKind kind) {
  return KindOf(CodeOf(kind));
}

std::size_t MinimumPayloadSize(const KindInfo& kind) {
  switch (kind.payload) {
    case PayloadKind::kValues:
      return kRealSize * kind.saved.size();
    case PayloadKind::kTransferFunction:
      // Both degrees 0: the two degree bytes and one coefficient each.
      return 2 + kRealSize + kRealSize;
    case PayloadKind::kArbitrarySignal:
      // a_0 and n.
      return 2 * kRealSize;
  }
  return 0;
}

std::string_view CellNameRu(int code) {
  if (code >= 1 && code <= kLastArrow) return kArrowsRu[code - 1];
  if (code > kLastArrow && code <= kLastConnectionNamed) return kConnectionRu;
  if (IsKindCode(code)) return KindOf(code).nameRu;
  return {};
}

std::string_view CellNameRo(int code) {
  if (code >= 1 && code <= kLastArrow) return kArrowsRo[code - 1];
  if (code > kLastArrow && code <= kLastConnectionNamed) return kConnectionRo;
  if (IsKindCode(code)) {
    const std::string_view row = KindOf(code).nameRo;
    return row.empty() ? KindNameRo(code) : row;
  }
  return {};
}

}  // namespace zarvex
