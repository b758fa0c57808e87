#include "tests/app/program_fixture.h"

#include <QAction>
#include <QTest>

#include "app/status_line.h"
#include "core/session/session.h"

namespace zarvex::app::testing {

ProgramFixture::ProgramFixture(QStringList arguments, bool start) {
  Program::Services services;
  auto ownedPrompts = std::make_unique<ScriptedPrompts>();
  auto ownedDialogs = std::make_unique<ScriptedFileDialogs>();
  auto ownedCalculator = std::make_unique<ScriptedCalculator>();
  prompts = ownedPrompts.get();
  dialogs = ownedDialogs.get();
  calculator = ownedCalculator.get();
  services.prompts = std::move(ownedPrompts);
  services.fileDialogs = std::move(ownedDialogs);
  services.calculator = std::move(ownedCalculator);
  program = std::make_unique<Program>(std::move(services), std::move(arguments));
  if (start) {
    program->Start(false);
    // Shortcuts answer only in the active window.
    program->Main().activateWindow();
    if (!QTest::qWaitForWindowActive(&program->Main())) qWarning("the main window is not active");
  }
}

void ProgramFixture::Trigger(const char* name) const {
  Main().Action(QString::fromLatin1(name))->trigger();
}

QString ProgramFixture::Mode() const {
  return QString::fromStdString(Main().GetSession().scheme.mode);
}

}  // namespace zarvex::app::testing

namespace zarvex::app::testing {

void ProgramFixture::SettleStatus() const {
  if (Main().Status().MessageShown()) Main().Status().ShowStatus(QString());
}

QString ProgramFixture::StatusText() const {
  return Main().Status().Info();
}

}  // namespace zarvex::app::testing
