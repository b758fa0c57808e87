#include "app/help/test_scheme_commands.h"

#include <QAction>
#include <QCursor>
#include <filesystem>

#include "app/dialogs/descriptions_window.h"
#include "app/dialogs/test_description_window.h"
#include "app/editor/scheme_view.h"
#include "app/help/help_popup.h"
#include "app/lang/block_names.h"
#include "app/main/language_wiring.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/solve_wiring.h"
#include "app/main/window_set.h"
#include "core/blocks/catalogue.h"
#include "core/scheme/advanced_editor.h"
#include "core/scheme/file_commands.h"
#include "core/session/session.h"

namespace zarvex::app {

TestSchemeCommands::TestSchemeCommands(MainWindow& main, ParameterFeatures& parameters,
                                       WindowSet& windows)
    : QObject(&main), main_(main), parameters_(parameters), windows_(windows) {
  HelpPopup& popup = parameters_.HelpMenu();
  popup.loadTestScheme = [this](int blockType) { Load(blockType); };
  popup.describeTestScheme = [this] { Describe(); };
  popup.testSchemeOpen = [this] { return TestSchemeOpen(); };
  connect(&main.View(), &SchemeView::mousePressed, this,
          [this](QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers) {
            SchemeClicked(pixel, button);
          });
}

TestSchemeLoad::Outcome TestSchemeCommands::Load(int blockType) {
  // Without a settings file there is no tests folder to read.
  if (parameters_.Ini() == nullptr || !parameters_.Folders())
    return TestSchemeLoad::Outcome::kFolderUnusable;
  const bool fromRun = main_.GetSession().scheme.mode == SchemeMode::kRun;
  const TestSchemeLoad load =
      LoadTestScheme(main_.GetSession(), *parameters_.Ini(), parameters_.Folders()->programFolder,
                     parameters_.Paths().tests, blockType);
  if (load.outcome == TestSchemeLoad::Outcome::kLoaded) {
    // The run's cursor was drawn on the scheme just replaced: it goes, and the new scheme is
    // drawn again over what it restored.
    if (fromRun) {
      main_.Parts().run.ReleaseRunArrays();
      main_.View().RedrawScheme();
    }
    main_.setWindowTitle(QString::fromUtf8(
        kTestSchemeWindowCaption.data(), static_cast<qsizetype>(kTestSchemeWindowCaption.size())));
    // The descriptions came with the file; the table shows them from now on.
    windows_.Descriptions().Refill();
    main_.Action(QStringLiteral("Edit2"))->trigger();
  }
  return load.outcome;
}

bool TestSchemeCommands::TestSchemeOpen() const {
  return ExtensionUpper(main_.GetSession().scheme.fileName) == "SHT";
}

void TestSchemeCommands::Describe() {
  TestDescriptionWindow& window = windows_.TestDescription();
  window.show();
  window.raise();
  // The description files lie beside the test schemes, so the open scheme's folder is where
  // its description is looked for, however it was opened.
  const std::filesystem::path open(main_.GetSession().scheme.fileName);
  const std::string name = TestSchemeOpen() ? open.filename().string() : std::string();
  const bool russian = parameters_.Languages().State().russianBlockNames;
  if (const std::optional<DescriptionWindow> description =
          ShowTestDescription(main_.GetSession().ui(), open.parent_path(), name, russian))
    window.Present(*description);
}

void TestSchemeCommands::SchemeClicked(QPoint pixel, Qt::MouseButton button) {
  const Scheme& scheme = main_.GetSession().scheme;
  if (button != Qt::RightButton || scheme.mode != SchemeMode::kRun) return;
  const CellPos cell = CellAtPixel(pixel.x(), pixel.y());
  const int code = scheme.CellCode(cell.x, cell.y);
  if (!Scheme::IsLargeCode(code)) return;
  parameters_.HelpMenu().OpenFor(code,
                                 ShownBlockName(code, parameters_.Languages().State().BlockNames()),
                                 QCursor::pos(), HelpPopup::Source::kScheme);
}

}  // namespace zarvex::app
