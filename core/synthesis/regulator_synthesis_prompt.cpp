/*
 * Leads the user through the cascade synthesis: the polynomials of sections W1 and W3, then the
 * two regulator laws, then the computed settings drawn as text. Answers collect in a local plant
 * description that goes to the synthesis only once every question is answered. Cancelling any
 * dialog ends the whole prompt without a result, though what was already drawn is not erased here.
 */
#include "core/synthesis/regulator_synthesis_prompt.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/scheme/editor.h"
#include "core/synthesis/regulator_synthesis.h"

namespace zarvex {
namespace {

constexpr int kAqua = 13;
constexpr int kBlack = 0;
constexpr int kPanelLeft = 250;
constexpr int kPanelTop = 240;
// Order 9 means ten coefficients, within the 15 a plant polynomial may hold.
constexpr int kMaxOrder = 9;
constexpr int kLawLeft = 450;
constexpr int kResultLeft = 20;
constexpr int kLineHeight = 10;

std::optional<long double> AskOne(Ui& ui, const std::string& name) {
  ParameterRequest request;
  request.count = 1;
  request.marksEnabled = false;
  request.Row(1) = {name, 0.0L, 0};
  if (!ui.AskParameters(request)) return std::nullopt;
  return request.Row(1).value;
}

bool OrderFits(long double order) {
  return order >= 0.0L && order <= kMaxOrder;
}

// One section: its two orders, asked again while out of range, then the coefficients one by one.
bool AskSection(Ui& ui, const std::string& section, Polynom& m, Polynom& n) {
  ParameterRequest request;
  request.count = 2;
  request.marksEnabled = false;
  request.Row(1) = {"Input " + section + "-M(p) order", 0.0L, 0};
  request.Row(2) = {"Input " + section + "-N(p) order", 0.0L, 0};
  long double mOrder = 0.0L;
  long double nOrder = 0.0L;
  for (;;) {
    if (!ui.AskParameters(request)) return false;
    // Orders are rounded before the check, so 1.4 counts as 1 and 9.4 is still accepted as 9. When
    // both are out of range only the message for M appears, and the one for N has to wait for the
    // next round.
    mOrder = std::round(static_cast<long double>(request.Row(1).value));
    nOrder = std::round(static_cast<long double>(request.Row(2).value));
    if (!OrderFits(mOrder)) {
      ui.InfoBox(kMOrderTooBigMessage);
    } else if (!OrderFits(nOrder)) {
      ui.InfoBox(kNOrderTooBigMessage);
    } else {
      break;
    }
  }
  const auto askCoefficients = [&ui](const std::string& prompt, int order, Polynom& p) {
    std::vector<long double> c;
    // A polynomial of order n has n + 1 coefficients, and the prompts count from 1: for order 2,
    // N1 is the constant term and N3 belongs to the square.
    for (int i = 1; i <= order + 1; ++i) {
      const std::optional<long double> value = AskOne(ui, prompt + std::to_string(i));
      if (!value) return false;
      c.push_back(*value);
    }
    // Assigned only after the last answer, so a cancelled entry leaves the polynomial as it was.
    p = MakePolynom(c);
    return true;
  };
  return askCoefficients("M(p) coef.N", static_cast<int>(mOrder), m) &&
         askCoefficients("N(p) coef.N", static_cast<int>(nOrder), n);
}

// The title sits at the given height and the three settings follow 10 apart: from 150 they land on
// 160, 170 and 180, clear of the next title at 200.
void WriteRegulator(Ui& ui, int top, const std::string& title, const Regulator& regulator) {
  ui.DrawSchemeText(kResultLeft, top, title, kBlack);
  int y = top;
  for (const std::string& line : RegulatorSettingLines(regulator)) {
    y += kLineHeight;
    ui.DrawSchemeText(kResultLeft, y, line, kBlack);
  }
}

}  // namespace

void RunRegulatorSynthesisPrompt(Ui& ui) {
  ui.FillSchemeRect(kPanelLeft, kPanelTop, Viewport::kSurfaceWidth, Viewport::kSurfaceHeight,
                    kAqua);
  PlantSections plant;
  if (!AskSection(ui, "W1", plant.m1, plant.n1)) return;
  if (!AskSection(ui, "W3", plant.m3, plant.n3)) return;
  ui.DrawSchemeText(kLawLeft, 50, " 1 - P regulator ", kBlack);
  ui.DrawSchemeText(kLawLeft, 60, " 2 - PI regulator ", kBlack);
  ui.DrawSchemeText(kLawLeft, 70, " 3 - PID regulator ", kBlack);
  ParameterRequest laws;
  laws.count = 2;
  laws.marksEnabled = false;
  laws.Row(1) = {"Regulator RG1 type:", 1.0L, 0};
  laws.Row(2) = {"Regulator RG2 type:", 1.0L, 0};
  if (!ui.AskParameters(laws)) return;
  // Both regulators are computed before either is written, so a zero time constant shows only the
  // error box and no half result.
  try {
    const RegulatorPair result = SynthesizeRegulators(plant, RegulatorLawOf(laws.Row(1).value),
                                                      RegulatorLawOf(laws.Row(2).value));
    WriteRegulator(ui, 150, "Coefficients of the regulator W1 ", result.rg1);
    WriteRegulator(ui, 200, "Coefficients of the regulator W2 ", result.rg2);
  } catch (const SynthesisError& e) {
    ui.ErrorBox(e.what());
  }
}

}  // namespace zarvex
