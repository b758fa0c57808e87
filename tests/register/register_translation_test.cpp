/*
 * Checks which translation file a system locale leads to, that this file holds the utility's
 * texts, and that a window built under an English locale shows no Cyrillic. The first test loads
 * the files into translators of its own and asks them directly. The second installs a translation
 * into the application, builds a real window and passes its captions through HasCyrillic. The
 * texts in the code are Russian, so a caption without a translation gives itself away.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "register/interface_language.h"
#include "register/register_window.h"
#include "register/texts.h"
#include "tests/register/temp_home.h"

namespace zarvex::registration {
namespace {

// A single character from U+0400 to U+04FF is enough, so a caption that is translated in part is
// caught as well.
bool HasCyrillic(const QString& text) {
  static const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return kCyrillic.match(text).hasMatch();
}

// Every caption of the window: its title, the group titles, the buttons and the labels.
QStringList Captions(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  // findChildren searches the whole tree and includes hidden controls, so texts that appear later
  // in a run are covered if they are already set.
  for (const QGroupBox* box : window.findChildren<QGroupBox*>())
    texts << box->title();
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    texts << button->text();
  for (const QLabel* label : window.findChildren<QLabel*>())
    texts << label->text();
  // Labels with a picture or without a text so far would add empty entries.
  texts.removeAll(QString());
  return texts;
}

class RegisterTranslationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(home_.IsValid());
    home_.Export();
    folder_ = home_.Root() + QStringLiteral("/Prog");
    QVERIFY(QDir().mkpath(folder_));
    // Initialize needs to find zarvexfw in the folder; an empty file will do.
    QFile program(folder_ + QStringLiteral("/zarvexfw"));
    QVERIFY(program.open(QIODevice::WriteOnly));
  }

  // The language decides, not the country: ro_MD leads to Romanian. German and the C locale have
  // no translation of their own and fall back to English.
  void theSystemsLanguageChoosesTheTranslation_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::newRow("Russian") << "ru_RU"
                             << ":/i18n/register_ru.qm";
    QTest::newRow("Romanian") << "ro_MD"
                              << ":/i18n/register_ro.qm";
    QTest::newRow("English") << "en_US"
                             << ":/i18n/register_en.qm";
    QTest::newRow("German") << "de_DE"
                            << ":/i18n/register_en.qm";
    QTest::newRow("C") << "C"
                       << ":/i18n/register_en.qm";
  }
  void theSystemsLanguageChoosesTheTranslation() {
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QCOMPARE(TranslationFileFor(QLocale(locale)), file);
    QTranslator translator;
    QVERIFY(translator.load(file));
    // Every text of the utility has its translation in every language.
    for (const QString& source : {texts::kWindowCaption, texts::kInitErrorText,
                                  texts::kNothingChosenText, texts::kRemovedStatusSecondLine}) {
      // translate returns a null string for an unknown text. The Russian source is the key, so a
      // changed wording without a new translation fails here.
      QVERIFY2(!translator.translate("ZARVEX", source.toUtf8().constData()).isNull(),
               qPrintable(source));
    }
  }

  void englishWindowShowsNoRussian() {
    // Installed before the window is built, so that its captions are created with the translation
    // in place.
    InstallTranslation(*QCoreApplication::instance(), QLocale(QStringLiteral("en_GB")));
    WindowSetup setup;
    setup.mode = Mode::kInteractive;
    setup.current_folder = folder_;
    setup.xdg = home_.Dirs();
    setup.run_database_tools = false;
    RegisterWindow window(setup);
    QVERIFY(window.Initialize());
    const QStringList captions = Captions(window);
    QVERIFY(captions.contains(QStringLiteral("Register")));
    QVERIFY(captions.contains(QStringLiteral("Choose the kind of registration")));
    for (const QString& caption : captions)
      QVERIFY2(!HasCyrillic(caption), qPrintable(caption));
  }

 private:
  testing::TempHome home_;
  QString folder_;
};

}  // namespace
}  // namespace zarvex::registration

// Widgets need a QApplication, which the guiless variant does not create.
QTEST_MAIN(zarvex::registration::RegisterTranslationTest)
#include "register_translation_test.moc"
