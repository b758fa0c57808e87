#include "app/test_scheme_commands.h"

#include <QAction>

#include "app/features.h"
#include "app/help_popup.h"
#include "app/main_window.h"
#include "app/parameters_wiring.h"
#include "core/session/session.h"

namespace zarvex::app {

TestSchemeCommands::TestSchemeCommands(MainWindow& main) : QObject(&main), main_(main) {
  if (auto* features = main.findChild<ParameterFeatures*>())
    features->HelpMenu().loadTestScheme = [this](int blockType) { Load(blockType); };
}

TestSchemeLoad::Outcome TestSchemeCommands::Load(int blockType) {
  auto* features = main_.findChild<ParameterFeatures*>();
  // Without a settings file there is no tests folder to read.
  if (features == nullptr || features->Ini() == nullptr || !features->Folders())
    return TestSchemeLoad::Outcome::kFolderUnusable;
  const TestSchemeLoad load =
      LoadTestScheme(main_.GetSession(), *features->Ini(), features->Folders()->programFolder,
                     features->Paths().tests, blockType);
  if (load.outcome == TestSchemeLoad::Outcome::kLoaded) {
    main_.setWindowTitle(QString::fromUtf8(
        kTestSchemeWindowCaption.data(), static_cast<qsizetype>(kTestSchemeWindowCaption.size())));
    // The descriptions came with the file; the table shows them from now on.
    if (main_.GetFeatures().refillDescriptions) main_.GetFeatures().refillDescriptions();
    main_.Action(QStringLiteral("Edit2"))->trigger();
  }
  return load.outcome;
}

}  // namespace zarvex::app
