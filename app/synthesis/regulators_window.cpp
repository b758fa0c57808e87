/*
 * Lets the user pick a control law for each of two regulators and shows the settings computed for
 * a plant that another window supplies. SetPlant() must come before each Calculate(), because the
 * plant is held in an optional that one calculation empties. The radio buttons and result boxes
 * sit in two flat arrays of six, three entries per regulator, and that layout ties the
 * constructor, LawOf() and Calculate() together.
 */
#include "app/synthesis/regulators_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/lang/ui_text.h"
#include "core/ui/ui.h"

namespace zarvex::app {
namespace {

constexpr int kLawsPerRegulator = 3;

}  // namespace

RegulatorsWindow::RegulatorsWindow(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("TFormRegMain"));
  setWindowTitle(QStringLiteral("Regulators Main Calculating"));
  auto* layout = new QGridLayout(this);
  const std::array<QString, 6> lawTexts{
      UiText::tr("P    regulator"),  UiText::tr("PI   regulator"),  UiText::tr("PID regulator"),
      UiText::tr("P    regulator "), UiText::tr("PI   regulator "), UiText::tr("PID regulator ")};
  const std::array<QString, 3> resultNames{QStringLiteral("k"), QStringLiteral("ti"),
                                           QStringLiteral("td")};
  for (int r = 0; r < 2; ++r) {
    auto* box = new QGroupBox(r == 0 ? UiText::tr("Regulator 1") : UiText::tr("Regulator 2"), this);
    auto* boxLayout = new QGridLayout(box);
    // A group per box keeps the two choices apart: checking a law for one regulator leaves the
    // other's alone.
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < kLawsPerRegulator; ++i) {
      // The flat index of both arrays: regulator 2 (r = 1) with its third law (i = 2) gives n = 5,
      // hence "RadioButton6" and "Edit6".
      const int n = r * kLawsPerRegulator + i;
      auto* radio = new QRadioButton(lawTexts.at(static_cast<std::size_t>(n)), box);
      radio->setObjectName(QStringLiteral("RadioButton%1").arg(n + 1));
      radio->setChecked(i == 0);
      group->addButton(radio);
      boxLayout->addWidget(radio, i, 0);
      laws_.at(static_cast<std::size_t>(n)) = radio;
      auto* edit = new QLineEdit(box);
      edit->setObjectName(QStringLiteral("Edit%1").arg(n + 1));
      edit->setReadOnly(true);
      edit->setPlaceholderText(resultNames.at(static_cast<std::size_t>(i)));
      boxLayout->addWidget(edit, i, 1);
      results_.at(static_cast<std::size_t>(n)) = edit;
    }
    layout->addWidget(box, 0, r);
  }
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("BitBtn1"));
  auto* close = new QPushButton(UiText::tr("Close"), this);
  close->setObjectName(QStringLiteral("BitBtn2"));
  layout->addWidget(ok_, 1, 0);
  layout->addWidget(close, 1, 1);
  connect(ok_, &QPushButton::clicked, this, &RegulatorsWindow::Calculate);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

// `first` is the array index where a regulator's three buttons start, 0 or 3. The law number
// restarts at 1 for each: with `first` 3 and the button at index 4 checked, i is 1 and
// RegulatorLawOf() gets 2.
RegulatorLaw RegulatorsWindow::LawOf(int first) const {
  for (int i = 0; i < kLawsPerRegulator; ++i) {
    if (laws_.at(static_cast<std::size_t>(first + i))->isChecked()) return RegulatorLawOf(i + 1);
  }
  return RegulatorLaw::kP;
}

void RegulatorsWindow::Calculate() {
  if (!plant_) {
    ui_.InfoBox("Enter the plant in \"System Parameters\" and press \"Next >>\" first");
    return;
  }
  // The plant goes with this answer, whatever it is: a second OK needs "Next >>" again.
  const PlantSections plant = std::move(*plant_);
  // A moved-from optional still counts as filled; without reset() HasPlant() would stay true and
  // the next OK would work on an emptied plant.
  plant_.reset();
  try {
    const RegulatorPair result = SynthesizeRegulators(plant, LawOf(0), LawOf(kLawsPerRegulator));
    // `n` runs on across both regulators, so the second one's settings start at box index 3 only
    // if the first gives three lines.
    int n = 0;
    for (const Regulator* r : {&result.rg1, &result.rg2}) {
      for (const std::string& line : RegulatorSettingLines(*r))
        results_.at(static_cast<std::size_t>(n++))->setText(QString::fromStdString(line));
    }
  } catch (const SynthesisError& e) {
    // When the synthesis itself throws, no box has been written yet and the earlier results stay
    // on show.
    ui_.ErrorBox(e.what());
  }
}

}  // namespace zarvex::app
