/*
 * Lets the user choose the three working folders and puts an accepted choice to use. PathWindow is
 * a form that works from its Setup: it fills the fields, checks them on OK and hands the texts to
 * the apply callback. PathSettings builds that Setup from the program's current folders, and its
 * Apply passes the result to the scheme dialogs, the graph viewer, the running settings and the
 * settings file. The folder texts are kept as entered, apart from outer spaces, and are resolved
 * against the program folder where a real path is needed.
 */
#include "app/dialogs/path_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <system_error>

#include "app/lang/ui_text.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/port/qt_ui.h"
#include "app/viewer/graph_viewer_window.h"
#include "core/config/ini_file.h"

namespace zarvex::app {
namespace fs = std::filesystem;
namespace {

constexpr int kFieldWidth = 320;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string S(const QString& text) {
  return text.toStdString();
}

// Resolves a folder text against the program folder and tidies it, so that "a/../b" ends in "b".
// Checks, messages and the folder dialogs use this form, while the settings keep the entered text.
QString Absolute(const std::string& folderText, const fs::path& programFolder) {
  return QDir::cleanPath(QString::fromStdString(FolderPath(folderText, programFolder).string()));
}

}  // namespace

std::optional<QString> ChooseFolderWithDialog(QWidget* parent, const QString& start) {
  QFileDialog dialog(parent, UiText::tr("Задайте рабочую папку"), start);
  dialog.setObjectName(QStringLiteral("TDirForm"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // An accepted dialog without a selected entry counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

PathWindow::PathWindow(Setup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("TPathForm"));
  setWindowTitle(UiText::tr("Путь"));
  // The layout has to be on the window before the first AddGroup call, because AddGroup fetches it
  // through layout().
  auto* layout = new QVBoxLayout(this);
  schemes_ = AddGroup(UiText::tr("Схемы"), "ShmEdit", "ShmBrowse");
  points_ = AddGroup(UiText::tr("Диаграммы"), "PntEdit", "PntBrowse");
  tests_ = AddGroup(UiText::tr("Тестовые схемы"), "TestEdit", "TestBrowse");
  schemes_->setText(Q(setup_.current.schemes));
  points_->setText(Q(setup_.current.points));
  tests_->setText(Q(setup_.current.tests));

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const QString& text, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press one
    // of them instead of OK. The browse buttons are set the same way in AddGroup.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* ok = button(QStringLiteral("&OK"), "OkBtn");
  QPushButton* cancel = button(UiText::tr("&Отмена"), "CancelBtn");
  QPushButton* defaults = button(UiText::tr("&По умолчанию"), "DefaultBtn");
  ok->setDefault(true);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &PathWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(defaults, &QPushButton::clicked, this, &PathWindow::Defaults);
}

QLineEdit* PathWindow::AddGroup(const QString& caption, const char* editName,
                                const char* buttonName) {
  auto* group = new QGroupBox(caption, this);
  auto* row = new QHBoxLayout(group);
  auto* edit = new QLineEdit(group);
  edit->setObjectName(QString::fromLatin1(editName));
  edit->setMinimumWidth(kFieldWidth);
  auto* browse = new QPushButton(UiText::tr("Обзор..."), group);
  browse->setObjectName(QString::fromLatin1(buttonName));
  browse->setAutoDefault(false);
  row->addWidget(edit);
  row->addWidget(browse);
  // The cast holds because the constructor gives the window a QVBoxLayout; another layout type
  // there would have to be changed here too.
  static_cast<QVBoxLayout*>(layout())->addWidget(group);
  connect(browse, &QPushButton::clicked, this, [this, edit] { Browse(*edit); });
  return edit;
}

// The texts are trimmed but not made absolute, so a relative folder stays relative in the settings
// and follows the program folder.
WorkFolders PathWindow::Fields() const {
  return {S(schemes_->text().trimmed()), S(points_->text().trimmed()), S(tests_->text().trimmed())};
}

QString PathWindow::StartFolder(const QString& text) const {
  const QString trimmed = text.trimmed();
  if (!trimmed.isEmpty()) {
    const QString folder = Absolute(S(trimmed), setup_.programFolder);
    // isDir is false both for a missing path and for a plain file, so either one falls through to
    // the home folder.
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

// A cancelled choice leaves the field as it was. A chosen folder just fills the field; it takes
// effect with OK.
void PathWindow::Browse(QLineEdit& edit) {
  if (!setup_.choose) return;
  if (const std::optional<QString> folder = setup_.choose(this, StartFolder(edit.text())))
    edit.setText(*folder);
}

// Changes the three fields and nothing else, so Cancel still drops the defaults.
void PathWindow::Defaults() {
  schemes_->setText(Q(setup_.defaults.schemes));
  points_->setText(Q(setup_.defaults.points));
  tests_->setText(Q(setup_.defaults.tests));
}

QString PathWindow::Problem(const QString& group, const QString& text) const {
  if (text.trimmed().isEmpty()) return UiText::tr("Не задана папка в группе \"%1\".").arg(group);
  const QString folder = Absolute(S(text.trimmed()), setup_.programFolder);
  const QFileInfo info(folder);
  // Existence is tested before the folder test, since isDir fails for a missing path as well and
  // the user would get the wrong message.
  if (!info.exists()) return UiText::tr("Папка \"%1\" (%2) не найдена.").arg(folder, group);
  if (!info.isDir()) return UiText::tr("\"%1\" (%2) не является папкой.").arg(folder, group);
  return {};
}

// Stops at the first field with a problem, in the order shown in the window, and selects its text
// so that typing replaces it. Nothing is applied until all three fields pass. Without a Ui the
// message is skipped, but the window stays open all the same.
void PathWindow::Ok() {
  const struct {
    QLineEdit* edit;
    QString group;
  } fields[] = {{schemes_, UiText::tr("Схемы")},
                {points_, UiText::tr("Диаграммы")},
                {tests_, UiText::tr("Тестовые схемы")}};
  for (const auto& field : fields) {
    const QString problem = Problem(field.group, field.edit->text());
    if (problem.isEmpty()) continue;
    if (setup_.ui != nullptr) setup_.ui->ErrorBox(S(problem));
    field.edit->setFocus();
    field.edit->selectAll();
    return;
  }
  // With no apply callback the window simply closes as accepted.
  if (setup_.apply && !setup_.apply(Fields())) return;
  accept();
}

// The main window is the QObject parent and so owns this object. When the program has no folder
// settings, the scheme dialogs and the viewer keep the folders they already have.
PathSettings::PathSettings(MainWindow& main, ParameterFeatures& parameters,
                           GraphViewerWindow& viewer)
    : QObject(&main), main_(main), parameters_(parameters), viewer_(viewer) {
  if (parameters_.Folders()) UseFolders(parameters_.Paths());
}

// Takes the schemes and points folders; the tests folder is neither made nor handed on here.
void PathSettings::UseFolders(const WorkFolders& folders) {
  const fs::path programFolder = ProgramFolder();
  const auto made = [&programFolder](const std::string& text) {
    const QString folder = Absolute(text, programFolder);
    // A folder that cannot be made leaves the dialog to start where the system puts it.
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, so a read-only place does
    // not stop the start or the OK button.
    fs::create_directories(FolderPath(text, programFolder), ignored);
    return folder;
  };
  main_.Files().SetSchemesFolder(made(folders.schemes));
  viewer_.SetPointsFolder(made(folders.points));
}

// Prefers the folder held in the settings and falls back to the one the executable is in.
fs::path PathSettings::ProgramFolder() const {
  if (parameters_.Folders()) return parameters_.Folders()->programFolder;
  return QCoreApplication::applicationDirPath().toStdString();
}

std::unique_ptr<PathWindow> PathSettings::MakeWindow() {
  PathWindow::Setup setup;
  setup.programFolder = ProgramFolder();
  setup.current = parameters_.Paths();
  if (parameters_.Folders()) {
    setup.defaults = PathWindowDefaults(*parameters_.Folders());
  } else {
    // Without settings the program's own folder stands in, as it does on Windows.
    ProgramFolders here;
    here.defaultsBase = setup.programFolder;
    here.defaultTests = setup.programFolder / "Tests";
    setup.defaults = PathWindowDefaults(here);
  }
  setup.ui = &main_.Ui();
  // Both callbacks capture this object, which must outlive the window. The choose member is looked
  // up at the click, so replacing it after MakeWindow still has an effect.
  setup.choose = [this](QWidget* parent, const QString& start) { return choose(parent, start); };
  setup.apply = [this](const WorkFolders& folders) { return Apply(folders); };
  return std::make_unique<PathWindow>(std::move(setup), &main_);
}

// The window is destroyed when the modal loop ends, so the next call starts from the current
// folders and not from abandoned field texts.
void PathSettings::Show() {
  const std::unique_ptr<PathWindow> window = MakeWindow();
  window->exec();
}

// The folders take effect and are remembered before the file is touched, so a failed write does
// not undo them. The result is true in that case too, and the window closes after the message.
bool PathSettings::Apply(const WorkFolders& folders) {
  UseFolders(folders);
  parameters_.SetPaths(folders);
  ProfileFile* ini = parameters_.Ini();
  // Without a settings file the choice lasts for this session.
  if (ini == nullptr) return true;
  // The file on disk is the one to keep: another window may have written it since start.
  ini->Reload();
  bool written = ini->WriteString(kPathSection, kSchemesKey, folders.schemes);
  // The call stands before "&& written" on purpose: the other way round, a failed first write
  // would skip the remaining ones. If the schemes key fails, points and tests are still written
  // and the result stays false.
  written = ini->WriteString(kPathSection, kPointsKey, folders.points) && written;
  written = ini->WriteString(kPathSection, kTestsKey, folders.tests) && written;
  // The folders hold for this session all the same; only the next start will not know them.
  if (!written)
    main_.Ui().ErrorBox(UiText::tr("Не удалось записать файл настроек \"%1\".")
                            .arg(QString::fromStdString(ini->path().string()))
                            .toStdString());
  return true;
}

PathSettings& InstallPathWindow(MainWindow& main, ParameterFeatures& parameters,
                                GraphViewerWindow& viewer) {
  // The new object is not leaked: its constructor makes the main window its parent, and the
  // reference is valid as long as that window lives.
  return *new PathSettings(main, parameters, viewer);
}

}  // namespace zarvex::app
