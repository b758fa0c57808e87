// The parameter dialog, the parameter table, the languages and the help, driven through the
// program's own windows.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <string>
#include <tuple>

#include "app/analysis/method_window.h"
#include "app/dialogs/parameter_dialog_window.h"
#include "app/dialogs/parameter_table_window.h"
#include "app/editor/scheme_view.h"
#include "app/help/help_browser.h"
#include "app/main/language_wiring.h"
#include "app/main/main_window.h"
#include "app/main/parameters_wiring.h"
#include "app/main/window_set.h"
#include "core/analysis/coefficient_file.h"
#include "core/blocks/block.h"
#include "core/blocks/catalogue.h"
#include "core/config/ini_file.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// The digits go beyond a double's, so where long double is wider the expected products lose
// precision only on the way into Real6.
constexpr long double kPi = 3.1415926535897932385L;

// The help comes from the build's own pages rather than from the test's folder.
ProgramFolders FoldersWithBuiltHelp(const QString& dir) {
  ProgramFolders folders = FoldersIn(dir.toStdString());
  folders.helpFolder = ZARVEX_TEST_HELP_FOLDER;
  return folders;
}

// Activated, as shortcuts answer only in the active window.
struct Started : FolderFixture {
  explicit Started(const QString& dir) : FolderFixture(FoldersWithBuiltHelp(dir), true) {}
};

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rows count from 1, and the last member is the mark, 0 for unchecked. The value passes through
// Real6, so a test may compare with a plain literal only where six bytes hold it exactly, as with
// 1 or 3.
ParameterRequest OneRow(long double value) {
  ParameterRequest request;
  request.count = 1;
  request.Row(1) = {"K =", Real6(value), 0};
  return request;
}

}  // namespace

// Qt Test runs the slots in the order declared here, and a slot ending in _data only supplies rows
// to the test of that name. Tests of the dialog alone make it directly; the others start the whole
// program on a temporary folder, so no settings pass from one test to the next.
class ParameterEntryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typedCharactersAreFiltered_data();
  void typedCharactersAreFiltered();
  void valuesAreShownInTheDialogLayout_data();
  void valuesAreShownInTheDialogLayout();
  void piEntryGivesMultiplesOfPi_data();
  void piEntryGivesMultiplesOfPi();
  void aFieldThatIsNoNumberKeepsTheFocus();
  void okIsRefusedWhileAFieldIsNoNumber();
  void cancelLeavesTheRequestUnchanged();
  void rowsBeyondTheCountAreHiddenAndMarksMayBeDisabled();
  void upAndDownWrapAroundTheShownFields();
  void aFocusedCheckBoxShowsItsMarker();
  void dialogAndTableStoreTheSameValueThatSurvivesSaving();
  void enterOnAnAnalysisBlockAsksEntryAndWritesTheCoefficients();
  void tableListsEveryParameterUnderItsBlock();
  void languageChangesCaptionsAndSurvivesARestart();
  void aFirstStartWritesTheFoldersAndTheSystemLanguage();
  void f1OnABlockOpensItsPage();
  void helpContentsAndSearch();
  void everyBlockTopicHasARussianAndARomanianPage();
  void helpPagesFollowTheLanguage();
};

void ParameterEntryTest::typedCharactersAreFiltered_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("digits and point") << "12.5"
                                    << "12.5";
  QTest::newRow("minus") << "-3"
                         << "-3";
  QTest::newRow("no exponent") << "1e5"
                               << "15";
  QTest::newRow("no plus") << "+7"
                           << "7";
  // P and i get through in either case although other letters are dropped, as a value may be given
  // as a multiple of pi.
  QTest::newRow("pi suffix") << "0.5Pi"
                             << "0.5Pi";
  QTest::newRow("lower pi") << "2pi"
                            << "2pi";
  // A refused key is dropped by itself and typing goes on: the letters, the blank and the comma
  // vanish, and the 1 and the 2 close up to "12".
  QTest::newRow("letters and blanks dropped") << "a1 b,2"
                                              << "12";
}

void ParameterEntryTest::typedCharactersAreFiltered() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  ParameterDialogWindow dialog;
  dialog.Fill(OneRow(1));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Fill leaves " 1.0" selected, so the first accepted key replaces it; without the selection the
  // typed characters would join the old value.
  QTest::keyClicks(dialog.Field(1), typed);
  QCOMPARE(dialog.Field(1)->text(), shown);
  // Backspace is no character of a number, yet the filter has to let it through: "12.5" becomes
  // "12.".
  QTest::keyClick(dialog.Field(1), Qt::Key_Backspace);
  shown.chop(1);
  QCOMPARE(dialog.Field(1)->text(), shown);
}

void ParameterEntryTest::valuesAreShownInTheDialogLayout_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("shown");
  // The first column holds the sign, blank for a positive value. One zero follows the last decimal
  // that counts: 0.5 becomes 0.50, -2.25 becomes -2.250 and 0.001 becomes 0.0010.
  QTest::newRow("one") << 1.0 << " 1.0";
  QTest::newRow("half") << 0.5 << " 0.50";
  QTest::newRow("negative") << -2.25 << "-2.250";
  QTest::newRow("thousandth") << 0.001 << " 0.0010";
}

void ParameterEntryTest::valuesAreShownInTheDialogLayout() {
  QFETCH(double, value);
  QFETCH(QString, shown);
  ParameterDialogWindow dialog;
  dialog.Fill(OneRow(value));
  QCOMPARE(dialog.Field(1)->text(), shown);
  QCOMPARE(dialog.Field(1)->selectedText(), shown);
}

void ParameterEntryTest::piEntryGivesMultiplesOfPi_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("times");
  QTest::newRow("half pi") << "0.5Pi"
                           << "0.5";
  QTest::newRow("two pi") << "2pi"
                          << "2";
  // 0.01 has no exact binary form, so here the order of reading, multiplying and rounding can show
  // in the last bits.
  QTest::newRow("hundredth pi") << "0.01Pi"
                                << "0.01";
}

void ParameterEntryTest::piEntryGivesMultiplesOfPi() {
  QFETCH(QString, typed);
  QFETCH(QString, times);
  ParameterDialogWindow dialog;
  ParameterRequest request = OneRow(1);
  dialog.Fill(request);
  dialog.Field(1)->setText(typed);
  dialog.Read(request);
  // The decimal is read first, then multiplied by pi, then stored in six bytes.
  const long double expected = std::stold(times.toStdString()) * kPi;
  // No tolerance is needed, because both sides end in the same rounding to six bytes.
  QCOMPARE(static_cast<long double>(request.Row(1).value),
           static_cast<long double>(Real6(expected)));
}

void ParameterEntryTest::aFieldThatIsNoNumberKeepsTheFocus() {
  ParameterDialogWindow dialog;
  ParameterRequest request = OneRow(1);
  request.count = 2;
  request.Row(2) = {"T =", Real6(1.0L), 0};
  dialog.Fill(request);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Both characters of "Pi" pass the key filter, but without a factor in front the text is no
  // number.
  dialog.Field(1)->setText(QStringLiteral("Pi"));
  QTest::keyClick(dialog.Field(1), Qt::Key_Down);
  // The focus may come back only through the event loop, so the check is repeated until it holds
  // or times out.
  QTRY_COMPARE(QApplication::focusWidget(), dialog.Field(1));
  dialog.Field(1)->setText(QStringLiteral("1.5"));
  QTest::keyClick(dialog.Field(1), Qt::Key_Down);
  // Gives a late return of the focus time to happen; checking at once could miss it.
  QTest::qWait(20);
  QCOMPARE(QApplication::focusWidget(), dialog.Field(2));
}

void ParameterEntryTest::okIsRefusedWhileAFieldIsNoNumber() {
  ParameterDialogWindow dialog;
  dialog.Fill(OneRow(1));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Digits and points are all allowed as keys, so only a check of the whole text can refuse this
  // one.
  dialog.Field(1)->setText(QStringLiteral("1.2.3"));
  // Called directly, without the button, so the refusal has to sit in accept() itself. A refusal
  // shows as a dialog that is still open.
  dialog.accept();
  QVERIFY(dialog.isVisible());
  dialog.Field(1)->setText(QStringLiteral("-0.25"));
  dialog.accept();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void ParameterEntryTest::cancelLeavesTheRequestUnchanged() {
  ParameterDialogWindow dialog;
  ParameterRequest request = OneRow(3);
  // Ask does not return until the dialog closes. The timer is set first and fires inside the
  // dialog's own event loop, where it edits both the field and the mark before cancelling.
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.Field(1)->setText(QStringLiteral("7"));
    dialog.Mark(1)->setChecked(true);
    dialog.reject();
  });
  QVERIFY(!dialog.Ask(request));
  // Both the value and the mark were edited, and neither may reach the request.
  QCOMPARE(static_cast<long double>(request.Row(1).value), 3.0L);
  QCOMPARE(int(request.Row(1).mark), 0);
}

void ParameterEntryTest::rowsBeyondTheCountAreHiddenAndMarksMayBeDisabled() {
  ParameterDialogWindow dialog;
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  for (int k = 1; k <= 3; ++k)
    request.Row(k) = {"P" + std::to_string(k), Real6(static_cast<long double>(k)), 0};
  dialog.Fill(request);
  dialog.show();
  for (int k = 1; k <= ParameterRequest::kMaxRows; ++k) {
    QCOMPARE(dialog.Field(k)->isVisible(), k <= 3);
    QCOMPARE(dialog.Mark(k)->isVisible(), k <= 3);
    QCOMPARE(dialog.Name(k)->isVisible(), k <= 3);
  }
  QCOMPARE(dialog.Name(2)->text(), QStringLiteral("P2"));
  QVERIFY(!dialog.Mark(1)->isEnabled());
  request.marksEnabled = true;
  request.Row(2).mark = 1;
  // The same dialog is filled again, so Fill has to undo what the earlier request disabled and not
  // just add to it.
  dialog.Fill(request);
  QVERIFY(dialog.Mark(1)->isEnabled());
  QVERIFY(dialog.Mark(2)->isChecked());
  dialog.Mark(3)->setChecked(true);
  dialog.Read(request);
  QCOMPARE(int(request.Row(3).mark), 1);
  QCOMPARE(int(request.Row(1).mark), 0);
}

void ParameterEntryTest::upAndDownWrapAroundTheShownFields() {
  ParameterDialogWindow dialog;
  ParameterRequest request;
  request.count = 3;
  dialog.Fill(request);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(QApplication::focusWidget(), dialog.Field(1));
  // Up from the first field goes to field 3, the last one shown, and not to a hidden row after it.
  QTest::keyClick(dialog.Field(1), Qt::Key_Up);
  QCOMPARE(QApplication::focusWidget(), dialog.Field(3));
  QTest::keyClick(dialog.Field(3), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), dialog.Field(1));
  // The check boxes form a ring of their own: Down from mark 3 leads to mark 1 and not into the
  // fields.
  dialog.Mark(3)->setFocus();
  QTest::keyClick(dialog.Mark(3), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), dialog.Mark(1));
}

void ParameterEntryTest::aFocusedCheckBoxShowsItsMarker() {
  ParameterDialogWindow dialog;
  ParameterRequest request;
  request.count = 2;
  dialog.Fill(request);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  dialog.Mark(1)->setFocus();
  QCOMPARE(dialog.Mark(1)->text(), QStringLiteral("<"));
  QTest::keyClick(dialog.Mark(1), Qt::Key_Down);
  QCOMPARE(dialog.Mark(1)->text(), QString());
  QCOMPARE(dialog.Mark(2)->text(), QStringLiteral("<"));
}

void ParameterEntryTest::dialogAndTableStoreTheSameValueThatSurvivesSaving() {
  // Declared before the program, so it is destroyed after it and the folder lasts as long as the
  // program may write there.
  QTemporaryDir dir;
  Started s(dir.path());
  Session& session = s.Main().GetSession();
  QVERIFY(session.scheme.PutCell(4, 4, 22));
  QVERIFY(session.scheme.PutCell(12, 4, 22));
  Block* viaDialog = session.scheme.BlockWithAnchor(4, 4);
  Block* viaTable = session.scheme.BlockWithAnchor(12, 4);
  QVERIFY(viaDialog != nullptr && viaTable != nullptr);

  // The aperiodic link asks K, T and its bare Nu; T is the second row.
  ParameterDialogWindow& dialog = s.Features().Dialog();
  // Queued before EditParameters, which shows this dialog and waits for it; the timer then plays
  // the user.
  QTimer::singleShot(0, &dialog, [&dialog] {
    QCOMPARE(dialog.Name(2)->text(), QStringLiteral("T"));
    dialog.Field(2)->setText(QStringLiteral("0.3"));
    dialog.accept();
  });
  viaDialog->EditParameters(session);

  ParameterTableWindow& table = s.Features().Table();
  table.Refresh();
  int row = -1;
  for (int r = 0; r < table.Table().rowCount(); ++r) {
    // The block's number stands only in its first row, which is K, so the row after the match is
    // T. If the block began at row 3, say, row would become 4.
    if (table.Table().item(r, 0)->text() == QString::number(viaTable->number)) row = r + 1;
  }
  QVERIFY(row > 0);
  QCOMPARE(table.Table().item(row, 2)->text(), QStringLiteral("T"));
  // Changing the item's text is enough to store the value, as the table reacts to the change; no
  // editor is opened.
  table.Table().item(row, ParameterTableWindow::kValueColumn)->setText(QStringLiteral("0.3"));

  // 0.3 has no exact binary form, so the two ways of entry agree only if both read the decimal and
  // round it to six bytes alike.
  const long double expected = static_cast<long double>(Real6(0.3L));
  QCOMPARE(static_cast<long double>(viaDialog->Parameter(1).value), expected);
  QCOMPARE(static_cast<long double>(viaTable->Parameter(1).value), expected);
  // K still has its default, which shows that the value went into T's row and not the one above.
  QCOMPARE(static_cast<long double>(viaTable->Parameter(0).value), 1.0L);

  const std::filesystem::path file = (dir.path() + QStringLiteral("/two.sht")).toStdString();
  WriteScheme(session.scheme, file);
  Scheme reread;
  ReadScheme(reread, file);
  QCOMPARE(reread.BlockCount(), 2);
  // Both blocks were given 0.3, so the order in which they are read back does not matter.
  for (const auto& block : reread.Blocks())
    QCOMPARE(static_cast<long double>(block->Parameter(1).value), expected);
}

void ParameterEntryTest::enterOnAnAnalysisBlockAsksEntryAndWritesTheCoefficients() {
  QTemporaryDir dir;
  Started s(dir.path());
  Session& session = s.Main().GetSession();
  // step -> aperiodic link 1/(s + 1) -> analysis block.
  for (const auto& [x, y, code] :
       {std::tuple{1, 4, 33}, {4, 5, 1}, {5, 4, 22}, {8, 5, 1}, std::tuple{9, 4, 60}}) {
    QVERIFY(session.scheme.PutCell(x, y, static_cast<std::uint8_t>(code)));
  }
  s.Trigger("Run2");
  QCOMPARE(s.Mode(), QStringLiteral("Run"));
  // One cell right of and below the block's anchor at (9, 4): Enter has to find the block from a
  // cell other than its anchor.
  session.scheme.cursor = {10, 5};

  ParameterDialogWindow& dialog = s.Features().Dialog();
  QString label;
  // The name is copied out while the dialog is up, as PressEnter returns only after it has closed.
  QTimer::singleShot(0, &dialog, [&dialog, &label] {
    label = dialog.Name(1)->text();
    dialog.accept();
  });
  s.Main().PressEnter();
  QCOMPARE(label, QStringLiteral("Entry"));
  const std::optional<TransferFunction> written =
      ReadCoefficientFile(dir.filePath(QStringLiteral("CfFile.txt")).toStdString());
  QVERIFY(written.has_value());
  // The coefficient's index is the power of s, so s + 1 has degree 1 and the coefficients 1 and 1;
  // T keeps its default of 1.
  QCOMPARE(written->denominator.degree, 1);
  QCOMPARE(PolyCoef(written->denominator, 0), 1.0L);
  QCOMPARE(PolyCoef(written->denominator, 1), 1.0L);
  // The method window opens with the characteristics and the coefficients, and nothing says that
  // the analysis is missing.
  const MethodWindow& methods = s.program->Windows().Methods();
  QVERIFY(methods.isVisible());
  QCOMPARE(methods.Group(), std::string("character"));
  QCOMPARE(methods.Text(MethodArea::kDenominator),
           (QStringList{QStringLiteral("b 0 =   1.00000"), QStringLiteral("b 1 =   1.00000")}));
  for (const auto& shown : s.prompts->shown)
    QVERIFY(shown.text != QStringLiteral("This analysis is not available yet"));
}

void ParameterEntryTest::tableListsEveryParameterUnderItsBlock() {
  QTemporaryDir dir;
  Started s(dir.path());
  Session& session = s.Main().GetSession();
  QVERIFY(session.scheme.PutCell(4, 4, 22));
  // A fresh settings file starts in Romanian; Russian gives the Russian block names.
  s.Main().Action(QStringLiteral("RussianLang"))->trigger();
  ParameterTableWindow& table = s.Features().Table();
  table.Refresh();
  QCOMPARE(table.Table().item(0, 0)->text(), QStringLiteral("1"));
  QCOMPARE(table.Table().item(0, 1)->text(), QStringLiteral("Апериодическое звено"));
  QCOMPARE(table.Table().item(0, 2)->text(), QStringLiteral("K"));
  QCOMPARE(table.Table().item(1, 2)->text(), QStringLiteral("T"));
  QCOMPARE(table.Table().item(1, 0)->text(), QString());
  // "P" puts pi with three decimals into the cell.
  table.Table().setCurrentCell(1, ParameterTableWindow::kValueColumn);
  table.Table().editItem(table.Table().item(1, ParameterTableWindow::kValueColumn));
  auto* editor = table.Table().findChild<QLineEdit*>();
  QVERIFY(editor != nullptr);
  // One key replaces the whole text: the cell held T's value, and the editor then shows just
  // "3.142".
  QTest::keyClick(editor, Qt::Key_P, Qt::ShiftModifier);
  QCOMPARE(editor->text(), QStringLiteral("3.142"));
  QTest::keyClicks(editor, QStringLiteral("x"));
  QCOMPARE(editor->text(), QStringLiteral("3.142"));
  QVERIFY(!table.EnterValue(1, QStringLiteral("1..2")));
  // T is still 1: neither the refused "1..2" nor the 3.142 that was never committed has reached
  // the block.
  QCOMPARE(static_cast<long double>(session.scheme.BlockByNumber(1)->Parameter(1).value), 1.0L);
  table.Clear();
  QCOMPARE(table.Table().rowCount(), ParameterTableWindow::kEmptyRows);
}

void ParameterEntryTest::languageChangesCaptionsAndSurvivesARestart() {
  QTemporaryDir dir;
  {
    // The inner scope destroys this first program before its settings are read back and a second
    // one starts on the same folder.
    Started s(dir.path());
    s.Main().Action(QStringLiteral("RussianLang"))->trigger();
    QCOMPARE(s.Caption("File1"), QStringLiteral("&Файл"));
    QCOMPARE(s.Caption("Exit1"), QStringLiteral("&Выход"));
    QCOMPARE(s.Main().Action(QStringLiteral("New1"))->statusTip(),
             QStringLiteral("Создать новый файл (Ctrl+N)"));
    QVERIFY(s.Main().Action(QStringLiteral("RussianLang"))->isChecked());
    QCOMPARE(s.Features().Dialog().windowTitle(), QStringLiteral("Введите значения параметров"));
    QCOMPARE(s.Features().Dialog().findChild<QLabel*>(QStringLiteral("LabelMark"))->text(),
             QStringLiteral("Маркер"));
    s.Main().Action(QStringLiteral("EnglishLang"))->trigger();
    QCOMPARE(s.Caption("File1"), QStringLiteral("&File"));
    QCOMPARE(s.Caption("Banck1"), QStringLiteral("&Banck of Blocks"));
    // A Russian menu hint no longer outlives its language: the translation takes it over.
    QCOMPARE(s.Main().Action(QStringLiteral("New1"))->statusTip(),
             QStringLiteral("Create a new file (Ctrl+N)"));
    s.Main().Action(QStringLiteral("RomanianLang"))->trigger();
    QCOMPARE(s.Caption("File1"), QStringLiteral("&Fisier"));
    QCOMPARE(s.Main().Labels().names, NameLanguage::kRomanian);
    s.Main().Action(QStringLiteral("RussianLang"))->trigger();
    QCOMPARE(s.Main().Labels().names, NameLanguage::kRussian);
    // Keeps close() from having an unsaved scheme to ask about.
    s.Main().GetSession().scheme.saved = true;
    s.Main().close();
  }
  const std::optional<IniFile> ini = LoadIniFile((dir.path() + "/ZARVEX.INI").toStdString());
  QVERIFY(ini.has_value());
  // Each choice has to clear the other two keys, so exactly one of the three is 1.
  QCOMPARE(ini->Value("Language", "Rus").value_or(""), std::string("1"));
  QCOMPARE(ini->Value("Language", "Eng").value_or(""), std::string("0"));
  QCOMPARE(ini->Value("Language", "Rom").value_or(""), std::string("0"));
  Started again(dir.path());
  QCOMPARE(again.Caption("File1"), QStringLiteral("&Файл"));
  QCOMPARE(again.Caption("Lang1"), QStringLiteral("&Язык"));
}

void ParameterEntryTest::aFirstStartWritesTheFoldersAndTheSystemLanguage() {
  // A Romanian system: the first start speaks Romanian.
  const QLocale system = QLocale();
  QLocale::setDefault(QLocale(QStringLiteral("ro_RO")));
  QTemporaryDir dir;
  Started s(dir.path());
  QLocale::setDefault(system);
  // Starting without a settings file writes the three folders.
  const std::optional<IniFile> ini = LoadIniFile((dir.path() + "/ZARVEX.INI").toStdString());
  QVERIFY(ini.has_value());
  QVERIFY(ini->Value("Path", "Schemes").has_value());
  QVERIFY(ini->Value("Path", "Tests").has_value());
  QCOMPARE(ini->Value("Language", "Rom"), std::optional<std::string>("1"));
  QCOMPARE(s.Caption("File1"), QStringLiteral("&Fisier"));
  QVERIFY(s.Main().Action(QStringLiteral("RomanianLang"))->isChecked());
}

void ParameterEntryTest::f1OnABlockOpensItsPage() {
  QTemporaryDir dir;
  Started s(dir.path());
  Session& session = s.Main().GetSession();
  // Codes with their topics: the aperiodic link (22), the real derivative (23), the ideal relay
  // (66 -> 40) and the selector family (54..59 -> 246).
  const std::pair<int, int> cases[] = {{22, 22}, {23, 20}, {66, 40}, {57, 246}};
  for (const auto& [code, topic] : cases) {
    // Clears the cell for the next code. On the first pass nothing stands there, so the result is
    // not checked.
    session.scheme.RemoveBlockAt(4, 4);
    QVERIFY(session.scheme.PutCell(4, 4, static_cast<std::uint8_t>(code)));
    // Mode and cursor are set by hand on every pass, since opening the help must start from a
    // block under the cursor in the editor.
    session.scheme.mode = SchemeMode::kEdit;
    session.scheme.cursor = {4, 4};
    QTest::keyClick(&s.Main().View(), Qt::Key_F1);
    HelpBrowser& help = s.Features().Help();
    QVERIFY(help.isVisible());
    QCOMPARE(QFileInfo(help.CurrentPage()).fileName(), HelpBrowser::TopicFileName(topic));
    // The Russian name works for the Romanian page too, as
    // everyBlockTopicHasARussianAndARomanianPage checks that both carry it.
    QVERIFY(help.Browser().toPlainText().contains(QString::fromUtf8(
        KindOf(code).nameRu.data(), static_cast<qsizetype>(KindOf(code).nameRu.size()))));
  }
  // An empty cell in the editor gives the editor's page.
  session.scheme.cursor = {30, 30};
  QTest::keyClick(&s.Main().View(), Qt::Key_F1);
  QCOMPARE(QFileInfo(s.Features().Help().CurrentPage()).fileName(), HelpBrowser::TopicFileName(6));
}

void ParameterEntryTest::helpContentsAndSearch() {
  QTemporaryDir dir;
  Started s(dir.path());
  HelpBrowser& help = s.Features().Help();
  s.Main().Action(QStringLiteral("Contents1"))->trigger();
  QCOMPARE(QFileInfo(help.CurrentPage()).fileName(), QStringLiteral("contents.html"));
  s.Main().Action(QStringLiteral("HowtoUseHelp1"))->trigger();
  QCOMPARE(QFileInfo(help.CurrentPage()).fileName(), QStringLiteral("how_to_use_help.html"));
  help.Search(QStringLiteral("aperiodic"));
  QVERIFY(help.Browser().toHtml().contains(HelpBrowser::TopicFileName(22)));
}

void ParameterEntryTest::everyBlockTopicHasARussianAndARomanianPage() {
  // The block's name in the language, where the catalogue has one, and the caption of the first
  // row of the block table in that language.
  struct Language {
    const char* folder;
    std::string_view (*name)(int code);
    const char* blockType;
  };
  const Language languages[] = {{"ru", &CellNameRu, "Тип блока"},
                                {"ro", &CellNameRo, "Tipul blocului"}};
  const QDir help(QStringLiteral(ZARVEX_TEST_HELP_FOLDER));
  for (const Language& language : languages) {
    const QString folder = QString::fromLatin1(language.folder) + QLatin1Char('/');
    QVERIFY(QFileInfo::exists(help.filePath(folder + QStringLiteral("contents.html"))));
    for (int code = kFirstKindCode; code <= kLastKindCode; ++code) {
      const int topic = KindOf(code).helpContext;
      // A negative context means that the kind has no page of its own.
      if (topic < 0) continue;
      // Several codes may share a topic, as 54 to 59 share 246; the page is then opened and
      // searched once for each.
      QFile file(help.filePath(folder + HelpBrowser::TopicFileName(topic)));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
      const QString page = QString::fromUtf8(file.readAll());
      QVERIFY2(page.contains(QString::fromUtf8(language.blockType)), qPrintable(file.fileName()));
      // The code is matched with its table cell around it, so a 5 is not found inside 54.
      QVERIFY2(page.contains(QStringLiteral("<td>%1</td>").arg(code)), qPrintable(file.fileName()));
      QVERIFY2(page.contains(Utf8(CellNameRu(code))), qPrintable(file.fileName()));
      // For Russian this repeats the line above. An empty name passes, as any string contains the
      // empty one.
      QVERIFY2(page.contains(Utf8(language.name(code))), qPrintable(file.fileName()));
    }
  }
}

void ParameterEntryTest::helpPagesFollowTheLanguage() {
  QTemporaryDir dir;
  Started s(dir.path());
  HelpBrowser& help = s.Features().Help();
  // The aperiodic link (topic 22) and the summing junction (topic 2), whose titles are the
  // catalogue's Russian and Romanian names.
  struct Case {
    const char* action;
    const char* folder;
    int topic;
    const char* title;
  };
  // Topic 2 appears once per language: the file name stays the same while the folder and the title
  // change.
  const Case cases[] = {
      {"RussianLang", "ru", 22, "Апериодическое звено"},
      {"RussianLang", "ru", 2, "Блок суммирования"},
      {"RomanianLang", "ro", 2, "Blocul sumarii"},
      {"EnglishLang", "en", 2, "Summing junction"},
  };
  for (const Case& c : cases) {
    s.Main().Action(QString::fromLatin1(c.action))->trigger();
    QVERIFY(help.ShowTopic(c.topic));
    const QFileInfo page(help.CurrentPage());
    QCOMPARE(page.dir().dirName(), QString::fromLatin1(c.folder));
    QCOMPARE(page.fileName(), HelpBrowser::TopicFileName(c.topic));
    QCOMPARE(help.Browser().documentTitle(), QString::fromUtf8(c.title));
  }
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::ParameterEntryTest)
#include "parameter_entry_test.moc"
