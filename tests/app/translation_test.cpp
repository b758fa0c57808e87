/*
 * Checks the three interface languages at two levels: the .ts files themselves, and the running
 * program after a language is chosen from its menu. For the program, the texts of its windows are
 * gathered into Seen records, then filtered by alphabet to find those left in the wrong language.
 * Message boxes, core texts and block names take other paths to the screen and are checked apart.
 * Tests that switch languages start from a different one, so that leftovers of the previous choice
 * show up.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "app/editor/scheme_painter.h"
#include "app/lang/block_names.h"
#include "app/lang/interface_translator.h"
#include "app/lang/retranslation.h"
#include "app/lang/ui_text.h"
#include "app/main/language_wiring.h"
#include "app/main/parameters_wiring.h"
#include "app/port/qt_ui.h"
#include "core/blocks/catalogue.h"
#include "core/graphs/curve_slots.h"
#include "core/scheme/file_commands.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

// One text a user can see, and where.
struct Seen {
  // Object name, or class name if it has none, then the kind of text, so an offender in the log
  // can be found in the program.
  QString where;
  QString text;
  QString source;  // what it was translated from
};

// Blank texts are dropped, as there is nothing to translate in them. The slot goes to UiSource
// with the object and the text to find the source; tabs, headers and items pass an empty slot,
// since one widget holds many of them.
void Add(QList<Seen>& seen, const QObject* object, const char* slot, const QString& what,
         const QString& text) {
  if (text.trimmed().isEmpty()) return;
  const QString name = object->objectName().isEmpty()
                           ? QString::fromLatin1(object->metaObject()->className())
                           : object->objectName();
  seen.append({name + QLatin1Char('.') + what, text, UiSource(object, slot, text)});
}

// Every text of every window of the program: titles, captions, hints, tabs, headers and items.
QList<Seen> VisibleTexts() {
  QList<Seen> seen;
  // A window with a parent turns up twice, as a top-level widget and among its parent's children;
  // without this set its texts would be listed twice.
  QSet<const QObject*> visited;
  // Hidden windows are in this list too, so texts are checked without opening each window.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QList<QObject*> objects = window->findChildren<QObject*>();
    // findChildren leaves out the window itself, whose title and hints are needed as well.
    objects.prepend(window);
    for (QObject* object : objects) {
      if (visited.contains(object)) continue;
      visited.insert(object);
      // Actions are objects but not widgets, so they are handled before the widget cast below
      // would skip them.
      if (auto* action = qobject_cast<QAction*>(object)) {
        if (action->isSeparator()) continue;
        Add(seen, action, "text", QStringLiteral("text"), action->text());
        Add(seen, action, "status", QStringLiteral("statusTip"), action->statusTip());
        continue;
      }
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget == nullptr) continue;
      // A title set on a widget that is no window is not seen by the user.
      if (widget->isWindow())
        Add(seen, widget, "title", QStringLiteral("title"), widget->windowTitle());
      Add(seen, widget, "tip", QStringLiteral("toolTip"), widget->toolTip());
      Add(seen, widget, "status", QStringLiteral("statusTip"), widget->statusTip());
      if (auto* button = qobject_cast<QAbstractButton*>(widget))
        Add(seen, button, "text", QStringLiteral("text"), button->text());
      if (auto* label = qobject_cast<QLabel*>(widget))
        Add(seen, label, "text", QStringLiteral("text"), label->text());
      if (auto* box = qobject_cast<QGroupBox*>(widget))
        Add(seen, box, "text", QStringLiteral("title"), box->title());
      if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
          Add(seen, tabs, "", QStringLiteral("tab"), tabs->tabText(i));
      }
      if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int i = 0; i < table->columnCount(); ++i) {
          // A column without a header item gives null here and has no text of its own to check.
          if (const QTableWidgetItem* item = table->horizontalHeaderItem(i))
            Add(seen, table, "", QStringLiteral("header"), item->text());
        }
      }
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Takes each entry, not just the current one, since the others show when the list is
        // opened.
        for (int i = 0; i < combo->count(); ++i)
          Add(seen, combo, "", QStringLiteral("item"), combo->itemText(i));
      }
    }
  }
  return seen;
}

bool HasCyrillic(const QString& text) {
  // The range U+0400 to U+04FF is the Unicode Cyrillic block; one letter of it is enough to match.
  // The expression is static because it is used on every text gathered.
  static const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return kCyrillic.match(text).hasMatch();
}

// A word of three or more Latin letters: a text in Russian that carries one must have come from
// the translation, or be a name (of a method, a file, a curve) that Russian keeps.
bool HasLatinWord(const QString& text) {
  // With three letters as the limit, short symbols such as "Kr" or "C2" pass as language-neutral,
  // while "Error" counts as a word.
  static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{3,}"));
  return kWord.match(text).hasMatch();
}

// Every offender goes to the log (a failure message would be cut short), the count to the
// failure.
QString List(const QList<Seen>& seen) {
  for (const Seen& s : seen)
    qInfo("%s: %s", qPrintable(s.where), qPrintable(s.text));
  return QStringLiteral("%1 texts, listed above").arg(seen.size());
}

QString TsPath(const char* language) {
  // The folder macro must be a string literal, because it is joined to the file name at compile
  // time.
  return QStringLiteral(ZARVEX_TRANSLATIONS_FOLDER "/zarvex_%1.ts").arg(QLatin1String(language));
}

// Source -> translation of one .ts file; unfinished or empty translations are listed apart.
struct TsFile {
  QHash<QString, QString> translations;
  QStringList unfinished;
};

// Message contexts are ignored: the same source in two contexts makes one entry, and the later
// translation replaces the earlier. A file that cannot be read or parsed stops the whole run,
// since an empty result could pass for a file with nothing wrong.
TsFile ReadTs(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QDomDocument document;
  if (!document.setContent(&file)) qFatal("not XML: %s", qPrintable(path));
  const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
  for (int i = 0; i < messages.count(); ++i) {
    const QDomElement message = messages.at(i).toElement();
    const QString source = message.firstChildElement(QStringLiteral("source")).text();
    const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    if (translation.attribute(QStringLiteral("type")) == QStringLiteral("unfinished") ||
        translation.text().isEmpty()) {
      ts.unfinished.append(source);
    }
    // An unfinished source is entered here as well, so the comparison of source sets shows missing
    // messages and the unfinished list shows missing translations.
    ts.translations.insert(source, translation.text());
  }
  return ts;
}

// Triggers the menu item by its object name, then handles the events the switch has queued, so
// that a test does not read texts from before it.
void Choose(FolderFixture& f, const char* language) {
  f.Trigger(language);
  QCoreApplication::processEvents();
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyLanguageTranslatesEverySource();
  void englishAndRomanianShowNoRussian_data();
  void englishAndRomanianShowNoRussian();
  void russianShowsItsOwnWordsAndLeavesNoEnglishUntranslated();
  void messagesFollowTheLanguage();
  void blockNamesFollowTheLanguageUnlessKeptRussian();
  void coreTextsHaveTranslations();
};

void TranslationTest::everyLanguageTranslatesEverySource() {
  const TsFile english = ReadTs(TsPath("en"));
  // Guards the comparisons below: with few or no messages read they would pass without proving
  // much.
  QVERIFY(english.translations.size() > 100);
  for (const char* language : {"en", "ru", "ro"}) {
    const TsFile ts = ReadTs(TsPath(language));
    QVERIFY2(ts.unfinished.isEmpty(),
             qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language),
                                                     ts.unfinished.join(QLatin1Char('|')))));
    // Compares whole sets, so a source missing from one language fails just as one that only that
    // language has.
    QCOMPARE(QSet<QString>(ts.translations.keyBegin(), ts.translations.keyEnd()),
             QSet<QString>(english.translations.keyBegin(), english.translations.keyEnd()));
    for (auto it = ts.translations.cbegin(); it != ts.translations.cend(); ++it) {
      // The same placeholders in the translation as in the source.
      for (const QString& mark : {QStringLiteral("%1"), QStringLiteral("%2")})
        QVERIFY2(it.key().contains(mark) == it.value().contains(mark), qPrintable(it.key()));
    }
  }
  // English and Romanian say nothing in Russian.
  for (const char* language : {"en", "ro"}) {
    // Russian is left out of this pass, as Cyrillic is what its translations should hold.
    const TsFile ts = ReadTs(TsPath(language));
    for (auto it = ts.translations.cbegin(); it != ts.translations.cend(); ++it)
      QVERIFY2(!HasCyrillic(it.value()), qPrintable(it.value()));
  }
}

void TranslationTest::englishAndRomanianShowNoRussian_data() {
  // The column names must match the QFETCH names in the test below, which runs once for each row.
  QTest::addColumn<QByteArray>("item");
  QTest::addColumn<QString>("newHint");
  QTest::addColumn<QString>("labelsItem");
  QTest::newRow("English") << QByteArray("EnglishLang")
                           << QStringLiteral("Create a new file (Ctrl+N)")
                           << QStringLiteral("Labels and text comments");
  QTest::newRow("Romanian") << QByteArray("RomanianLang")
                            << QStringLiteral("Crearea unui fisier nou (Ctrl+N)")
                            << QStringLiteral("Etichete si comentarii text");
}

void TranslationTest::englishAndRomanianShowNoRussian() {
  QFETCH(QByteArray, item);
  QFETCH(QString, newHint);
  QFETCH(QString, labelsItem);
  // Declared before the fixture, so the folder is removed only after the program working in it is
  // gone.
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  // Russian first: what it leaves behind (its menu hints) must not outlive it.
  Choose(f, "RussianLang");
  Choose(f, item.constData());
  QList<Seen> russian;
  for (const Seen& s : VisibleTexts()) {
    if (HasCyrillic(s.text)) russian.append(s);
  }
  QVERIFY2(russian.isEmpty(), qPrintable(List(russian)));
  // The Cyrillic search would let an English text in the Romanian interface pass; these two exact
  // wordings, a hint and a caption, catch a language that was not applied.
  QCOMPARE(f.Main().Action(QStringLiteral("New1"))->statusTip(), newHint);
  QCOMPARE(f.Caption("N26"), labelsItem);
}

void TranslationTest::russianShowsItsOwnWordsAndLeavesNoEnglishUntranslated() {
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  // Starts from English, so a text that does not follow the switch to Russian is still English
  // when gathered.
  Choose(f, "EnglishLang");
  Choose(f, "RussianLang");
  // Loaded for lookups but not installed, so it does not affect what the program shows.
  QTranslator russian;
  QVERIFY(russian.load(InterfaceTranslator::FileOf(Language::kRussian)));
  QList<Seen> untranslated;
  for (const Seen& s : VisibleTexts()) {
    // Texts without a Latin word, and those holding any Cyrillic, need no further proof.
    if (!HasLatinWord(s.text) || HasCyrillic(s.text)) continue;
    // The main window's caption: the program's name and the scheme's file.
    if (s.text.startsWith(QStringLiteral("ZARVEX For Windows : "))) continue;
    // What remains is all Latin. It is accepted if its source has an entry in the Russian file, as
    // for a name kept on purpose; translate returns a null string when there is none, and the text
    // is listed.
    if (russian.translate("ZARVEX", s.source.toUtf8().constData()).isNull()) untranslated.append(s);
  }
  QVERIFY2(untranslated.isEmpty(), qPrintable(List(untranslated)));
  // The system's own Russian wording.
  QCOMPARE(f.Caption("N26"), QStringLiteral("Надписи и текстовые комментарии"));
  QCOMPARE(f.Caption("ZoomOut"), QStringLiteral("&Уменьшить"));
}

void TranslationTest::messagesFollowTheLanguage() {
  QTemporaryDir dir;
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  struct Case {
    const char* item;
    QString error;
    QString message;
    QString saveQuestion;
  };
  const Case cases[] = {
      {"EnglishLang", QStringLiteral("Error"), QStringLiteral("Message"),
       QStringLiteral("The scheme has not been saved. Save the scheme?")},
      {"RussianLang", QStringLiteral("Ошибка"), QStringLiteral("Сообщение"),
       QStringLiteral("Схема не была сохранена. Сохранить схему?")},
      {"RomanianLang", QStringLiteral("Eroare"), QStringLiteral("Mesaj"),
       QStringLiteral("Schema nu a fost salvata. Salvati schema?")},
  };
  for (const Case& c : cases) {
    Choose(f, c.item);
    // Drops the messages of the previous language, so that indexes 0 and 1 below are the two boxes
    // of this pass.
    f.prompts->shown.clear();
    // The box gets the core's source text; both its caption and its text must come out in the
    // chosen language.
    f.Main().Ui().ErrorBox(std::string(kAskSaveText));
    f.Main().Ui().InfoBox("12.5");
    QCOMPARE(f.prompts->shown.size(), 2);
    QCOMPARE(f.prompts->shown[0].caption, c.error);
    QCOMPARE(f.prompts->shown[0].text, c.saveQuestion);
    QCOMPARE(f.prompts->shown[1].caption, c.message);
    // A text that is no translation source (a number, a file name) is shown as it is.
    QCOMPARE(f.prompts->shown[1].text, QStringLiteral("12.5"));
    // Compares two conditions: the text is the Russian one exactly when Russian is chosen. For
    // English and Romanian both sides must be false.
    QCOMPARE(CoreText(kEmptySlotText) == QStringLiteral("Пусто"),
             QByteArray(c.item) == "RussianLang");
  }
}

void TranslationTest::blockNamesFollowTheLanguageUnlessKeptRussian() {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("ZARVEX.INI"));
  FolderFixture f(FoldersIn(dir.path().toStdString()), true);
  // A reference to the window's own settings, so each check below sees the current value without
  // asking for it again.
  const LabelSettings& labels = f.Main().Labels();
  constexpr int kAperiodic = 22;
  Choose(f, "EnglishLang");
  QCOMPARE(labels.names, NameLanguage::kEnglish);
  QCOMPARE(ShownBlockName(kAperiodic, labels.names), QStringLiteral("Aperiodic link"));
  Choose(f, "RomanianLang");
  QCOMPARE(labels.names, NameLanguage::kRomanian);
  Choose(f, "RussianLang");
  QCOMPARE(labels.names, NameLanguage::kRussian);

  Choose(f, "EnglishLang");
  // The item is a toggle. While it is on, block names stay Russian whatever the interface
  // language, as the switch to Romanian below shows.
  f.Trigger("RussianBlockNames1");
  QVERIFY(f.Main().Action(QStringLiteral("RussianBlockNames1"))->isChecked());
  QCOMPARE(labels.names, NameLanguage::kRussian);
  Choose(f, "RomanianLang");
  QCOMPARE(labels.names, NameLanguage::kRussian);
  // The file is read while the program still runs, so the option has to be written when it is
  // toggled, not on exit. The search below also expects the key right under its section and a bare
  // line feed between them.
  QFile file(ini);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains("[Options]\nRussianBlockNames=1"));
  file.close();
  f.Trigger("RussianBlockNames1");
  // Turning the option off brings the names of the current language, Romanian, not of English,
  // which was in force when it was turned on.
  QCOMPARE(labels.names, NameLanguage::kRomanian);
}

void TranslationTest::coreTextsHaveTranslations() {
  // The core's texts reach the screen through CoreText; each needs an entry in every language.
  const TsFile english = ReadTs(TsPath("en"));
  for (const std::string_view text :
       {kEmptySlotText, kAskSaveText, kAskSaveCaption, kTestSchemeText, kTestSchemeCaption,
        kStatusCreated, kStatusOpened, kStatusSaved}) {
    QVERIFY2(english.translations.contains(QString::fromUtf8(text.data(), text.size())),
             text.data());
  }
  // Every named block has an English name.
  for (int code = kFirstKindCode; code <= kLastKindCode; ++code) {
    const QString name = ShownBlockName(code, NameLanguage::kEnglish);
    // Holds both ways: a code without a Russian name must have no English one, and a code with one
    // must have both.
    QCOMPARE(name.isEmpty(), CellNameRu(code).empty());
    QVERIFY2(!HasCyrillic(name), qPrintable(name));
  }
}

}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::TranslationTest)
#include "translation_test.moc"
