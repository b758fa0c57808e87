/*
 * Joins the parameter windows, the languages and the help to the main window. The constructor
 * opens the settings file when folders are given, creates the helpers and registers callbacks with
 * the bank, the port and the application. Language commands then go to the language wiring, while
 * help is reached from the menu, a right click on the bank or F1. The mode, cell and block names
 * help needs are read when the event comes, not at construction.
 */
#include "app/main/parameters_wiring.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLocale>

#include "app/dialogs/parameter_dialog_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/editor/bank_view.h"
#include "app/help/help_browser.h"
#include "app/help/help_popup.h"
#include "app/lang/block_names.h"
#include "app/main/language_wiring.h"
#include "app/main/main_window.h"
#include "app/main/sweep_wiring.h"
#include "app/main/window_set.h"
#include "app/port/qt_ui.h"
#include "core/blocks/catalogue.h"
#include "core/config/help_context.h"
#include "core/config/language_settings.h"
#include "core/session/session.h"

namespace zarvex::app {
namespace {

constexpr int kHelpContents = 0;
constexpr int kHelpSearch = 1;
constexpr int kHelpOnHelp = 2;

}  // namespace

ParameterFeatures::ParameterFeatures(MainWindow& main, WindowSet& windows,
                                     std::optional<ProgramFolders> folders)
    : QObject(&main), main_(main), folders_(std::move(folders)) {
  // Without folders ini_ stays null and paths_ keeps its default. The language wiring below takes
  // the raw pointer, so ini_ has to be settled before it is made.
  if (folders_) {
    ini_ = std::make_unique<ProfileFile>(folders_->iniFile);
    StartLanguageFile(*ini_, QLocale().name().toStdString());
    paths_ = LoadPaths(*ini_, *folders_);
  }
  dialog_ = &windows.ParameterDialog();
  languages_ = std::make_unique<LanguageWiring>(main, windows, ini_.get());
  table_ = &windows.ParameterTable();
  help_ = new HelpBrowser(&main);
  help_->ReadLanguageFrom(main.GetSession().language.checked);
  if (folders_) help_->SetFolder(folders_->helpFolder);
  helpPopup_ = new HelpPopup(*help_, &main);
  helpPopup_->mode = [this] { return main_.GetSession().scheme.mode; };
  connect(&main.Bank(), &BankView::bigBankClicked, this, [this](int code, Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    helpPopup_->OpenFor(code, ShownBlockName(code, languages_->State().BlockNames()),
                        QCursor::pos());
  });

  sweep_ = new SweepWiring(main, windows);
  main.Ui().SetAskParameters([this](ParameterRequest& request) { return sweep_->Ask(request); });
  // Installed after the main window's own key preview, so F1 is seen first.
  qApp->installEventFilter(this);
}

// This object goes as a child of the main window, whose own members may be gone by then, so
// nothing here may reach through main_. qApp must still exist.
ParameterFeatures::~ParameterFeatures() {
  qApp->removeEventFilter(this);
}

void ParameterFeatures::ChooseLanguage(int number) {
  languages_->Choose(LanguageOfNumber(number));
}

void ParameterFeatures::ReadLanguage() {
  languages_->ReadLanguage();
}

void ParameterFeatures::WriteLanguage() {
  languages_->WriteLanguage();
}

void ParameterFeatures::ShowHelp(int command) {
  switch (command) {
    case kHelpContents:
      help_->ShowContents();
      break;
    case kHelpSearch:
      help_->Search(QString());
      break;
    case kHelpOnHelp:
      help_->ShowHelpOnHelp();
      break;
    default:
      break;
  }
}

int ParameterFeatures::HelpContextHere() {
  const Scheme& scheme = main_.GetSession().scheme;
  const int code = scheme.mode == SchemeMode::kBank
                       ? scheme.currentElement
                       : scheme.CellCode(scheme.cursor.x, scheme.cursor.y);
  // The previous result goes in as the third argument, so the context carries over from call to
  // call; the first call passes 0.
  helpContext_ = HelpContext(code, scheme.mode, helpContext_);
  return helpContext_;
}

void ParameterFeatures::ShowHelpHere() {
  help_->ShowTopic(HelpContextHere());
}

bool ParameterFeatures::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // A filter on qApp also sees the keys of other windows: F1 in a dialog, which is its own
  // window(), is let through here.
  if (widget == nullptr || widget->window() != &main_) return false;
  ShowHelpHere();
  return true;
}

ParameterFeatures& InstallParameterFeatures(MainWindow& main, WindowSet& windows,
                                            std::optional<ProgramFolders> folders) {
  // The QObject parent given in the constructor owns the object, so callers must not delete it.
  return *new ParameterFeatures(main, windows, std::move(folders));
}

}  // namespace zarvex::app
