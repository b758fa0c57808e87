/*
 * Works the optimisation window through its named child widgets and checks what shows in the
 * window, in the scheme and in the recorded messages. Each test draws an error loop into the
 * scheme of its own session, marks the first link's parameter as varied, then makes the window on
 * that session and opens it for a block. The window and the test share the session, so a search
 * started by a click changes the very blocks the test holds pointers to.
 */
#include "app/optim/optimisation_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/port/pending_key.h"
#include "core/blocks/block.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"
#include "tests/optim/optimisation_schemes.h"

namespace zarvex::app {

class OptimisationWindowTest : public QObject {
  Q_OBJECT

 private:
  template <typename T>
  static T* Child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromUtf8(name));
  }
  // The index counts from 0 in the order the buttons were added to the group, so reordering a
  // group changes what the tests click.
  static QRadioButton* Radio(QWidget& w, const char* group, int index) {
    const QList<QRadioButton*> radios = Child<QGroupBox>(w, group)->findChildren<QRadioButton*>();
    return radios.at(index);
  }

 private Q_SLOTS:
  void IntegralCriteriaPutTheMethodAwayAndTheUserPageShowsItsParameters() {
    ScriptedUi ui;
    Session session(ui);
    testing::OptimisationSchemes draw(session.scheme);
    const std::vector<Block*> links = draw.ErrorLoop({testing::optim_kind::kIntegrating});
    links[0]->Parameter(0).varied = 1;
    PendingKey keys;
    OptimisationWindow window(session, keys);
    window.OpenFor(3);
    QCOMPARE(window.objectName(), QStringLiteral("TOptimizationForm"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Optimization"));
    auto* methods = Child<QGroupBox>(window, "MethodRadioGroup");
    auto* pages = Child<QTabWidget>(window, "OptimPageControl");
    QVERIFY(!methods->isEnabled());
    QVERIFY(!pages->isTabVisible(1));

    Radio(window, "CriterionRadioGroup", 2)->click();
    QVERIFY(methods->isEnabled());
    // Method 3 is picked under criterion 2, taken off by criterion 0 and back under criterion 5,
    // so the choice must outlive a criterion that uses no method.
    Radio(window, "MethodRadioGroup", 3)->click();
    Radio(window, "CriterionRadioGroup", 0)->click();
    QVERIFY(!Radio(window, "MethodRadioGroup", 3)->isChecked());
    Radio(window, "CriterionRadioGroup", 5)->click();
    QVERIFY(Radio(window, "MethodRadioGroup", 3)->isChecked());
    QVERIFY(pages->isTabVisible(1));
    auto* grid = Child<QTableWidget>(window, "UserFuncStringGrid");
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Var"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("a"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("k4"));
  }

  void OptimizeRunsTheSearchAndShowsItsProgress() {
    ScriptedUi ui;
    Session session(ui);
    testing::OptimisationSchemes draw(session.scheme);
    const std::vector<Block*> links =
        draw.ErrorLoop({testing::optim_kind::kIntegrating, testing::optim_kind::kAperiodic,
                        testing::optim_kind::kAperiodic});
    links[0]->Parameter(0).value = 0.3L;
    links[0]->Parameter(0).varied = 1;
    PendingKey keys;
    OptimisationWindow window(session, keys);
    window.OpenFor(draw.At(8, 2).number);
    Child<QPushButton>(window, "Button3")->click();
    // The numbers agree with the squared step error of the loop K/(s(s+1)^2), whose integral is
    // (3K+2)/(2K(2-K)): it is least at K = 2/3, where 4/(16/9) gives 2.25.
    QVERIFY(std::fabs(static_cast<long double>(links[0]->Parameter(0).value) - 2.0L / 3.0L) <
            0.01L);
    QVERIFY(Child<QLabel>(window, "ProgressLabel")->text().contains(QStringLiteral("Best: 2.25")));
    QCOMPARE(ui.Texts(ScriptedUi::Message::Kind::kInfo),
             std::vector<std::string>{" Optimization is finished "});
  }

  void AFormulaErrorIsShownAndNothingRuns() {
    ScriptedUi ui;
    Session session(ui);
    testing::OptimisationSchemes draw(session.scheme);
    const std::vector<Block*> links = draw.ErrorLoop({testing::optim_kind::kIntegrating});
    links[0]->Parameter(0).varied = 1;
    PendingKey keys;
    OptimisationWindow window(session, keys);
    window.OpenFor(3);
    Radio(window, "CriterionRadioGroup", 5)->click();
    Child<QLineEdit>(window, "UserFuncEdit")->setText(QStringLiteral("a*"));
    Child<QPushButton>(window, "Button3")->click();
    QVERIFY(Child<QLineEdit>(window, "UserFuncErrorEdit")->text() != QStringLiteral("No Error"));
    // An empty list also rules out the message that ends a search, which is how the test knows
    // that none ran.
    QVERIFY(ui.Messages().empty());
  }
};

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::OptimisationWindowTest)
#include "optimisation_window_test.moc"
