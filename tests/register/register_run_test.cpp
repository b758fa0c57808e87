/*
 * Checks a RegisterRun without any window: which keys and pictures it writes or deletes, which
 * progress, pauses and texts it reports, and in what order. Runner joins a key store in the
 * temporary home, a RecordingView and the run itself. The view merges its own callbacks with the
 * run's list of operations into one text trace, which the tests compare line by line, while
 * Contents shows what the store holds afterwards. The data folder is emptied before each test, so
 * a test that needs an earlier registration performs it first.
 */
#include "register/register_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "register/key_store.h"
#include "register/pictures.h"
#include "tests/register/temp_home.h"

// Lets RunChoice be the type of a test data column. The macro has to stand outside the namespaces
// and name the type in full.
Q_DECLARE_METATYPE(zarvex::registration::RunChoice)

namespace zarvex::registration {
namespace {

// Records what the run shows and does, interleaved, as lines: "set KEY = VALUE", "delete KEY",
// "write FILE", "remove FILE" (with " (absent)" when nothing was there), "form STATUS",
// "progress N", "pause MS", "warn CAPTION: TEXT", "finished LINE1|LINE2". Paths below the test's
// data folder start with "$D".
class RecordingView : public RunView {
 public:
  explicit RecordingView(QString data_home) : data_home_(std::move(data_home)) {}

  // The run takes the view in its constructor, so the view exists first and learns of the run
  // afterwards. The pointer is not owned, and until it is set no operations are recorded.
  void Attach(const RegisterRun* run) { run_ = run; }

  // Flushes once more, so that operations done after the last callback are in the trace too.
  QStringList Trace() {
    Flush();
    return trace_;
  }

  void ShowRunForm(const QString& status) override { Note(QStringLiteral("form ") + status); }
  void SetProgress(int percent) override { Note(QStringLiteral("progress %1").arg(percent)); }
  void Pause(int ms) override { Note(QStringLiteral("pause %1").arg(ms)); }
  void Warn(const QString& caption, const QString& text) override {
    Note(QStringLiteral("warn ") + caption + QStringLiteral(": ") + text);
  }
  void ShowFinished(const QString& first_line, const QString& second_line) override {
    Note(QStringLiteral("finished ") + first_line + u'|' + second_line);
  }

 private:
  // Operations done since the previous callback go in first. That puts "set .shm = shmfile" ahead
  // of the "progress 10" that reports it; without the flush the trace would lose the order between
  // the two sources.
  void Note(const QString& line) {
    Flush();
    trace_.append(line);
  }

  // Appends the operations from index flushed_ on and moves the index along, so repeated calls add
  // nothing twice. This relies on the run's list growing at its end.
  void Flush() {
    if (run_ == nullptr) return;
    const auto& operations = run_->Operations();
    for (; flushed_ < operations.size(); ++flushed_) {
      const Operation& op = operations[flushed_];
      QString target = op.target;
      // The temporary folder has another name in each run of the tests; with the prefix replaced,
      // the expected lists can be written as constants.
      target.replace(data_home_, QStringLiteral("$D"));
      QString value = op.value;
      value.replace(data_home_, QStringLiteral("$D"));
      // Shown for the two kinds of deletion. The lines for set and write leave the done flag out,
      // so a trace does not reveal it for them.
      const QString absent = op.done ? QString() : QStringLiteral(" (absent)");
      switch (op.kind) {
        case Operation::Kind::kSetValue:
          trace_.append(QStringLiteral("set ") + target + QStringLiteral(" = ") + value);
          break;
        case Operation::Kind::kDeleteKey:
          trace_.append(QStringLiteral("delete ") + target + absent);
          break;
        case Operation::Kind::kWriteFile:
          trace_.append(QStringLiteral("write ") + target);
          break;
        case Operation::Kind::kDeleteFile:
          trace_.append(QStringLiteral("remove ") + target + absent);
          break;
      }
    }
  }

  QString data_home_;
  const RegisterRun* run_ = nullptr;
  std::size_t flushed_ = 0;
  QStringList trace_;
};

// One run against the temporary home, without the desktop side (its own tests cover that).
struct Runner {
  explicit Runner(const testing::TempHome& home, const QString& program_folder)
      : store(home.Dirs().KeyStorePath()),
        view(home.DataHome()),
        run(store, view, {program_folder, home.Dirs().OwnFolder()}, Pictures::Draw(), nullptr) {
    // The view now holds the address of a member of this object, so a Runner has to stay where it
    // was built and must not be copied or moved.
    view.Attach(&run);
  }

  // Members are built in the order of declaration: the store and the view must stay ahead of the
  // run, which is constructed from both of them.
  KeyStore store;
  RecordingView view;
  RegisterRun run;
};

// The flags are easy to swap: Selective(false, true, true) asks for the graph icon and the open
// command, without the scheme icon.
RunChoice Selective(bool scheme_icon, bool graph_icon, bool open_schemes) {
  return {RunKind::kSelective, scheme_icon, graph_icon, open_schemes};
}

// The keys and values the store should hold, "KEY = VALUE", a key without a value as "KEY".
QStringList Contents(const KeyStore& store) {
  // The lines follow the order of Keys(), not the order of writing: the expected lists have .pnt
  // ahead of .shm although .shm is written first. An empty value gives "shmfile\Shell = ", a key
  // without a value just "shmfile".
  QStringList lines;
  for (const QString& key : store.Keys()) {
    const auto value = store.Value(key);
    lines.append(value ? key + QStringLiteral(" = ") + *value : key);
  }
  return lines;
}

// Expected at the start of registrations and removals alike, before the form appears, and with
// both pictures even if one icon or none was chosen. The run that warns about an empty choice is
// the exception.
const QStringList kPicturesWritten{"write $D/zarvex/Scheme.bmp", "write $D/zarvex/Graph.bmp"};

class RegisterRunTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(home_.IsValid());
    home_.Export();
  }

  // Qt Test calls this before each test and each data row, so no keys or pictures carry over from
  // one row to the next.
  void init() {
    QVERIFY(QDir(home_.DataHome()).removeRecursively());
    QVERIFY(QDir().mkpath(home_.DataHome()));
  }

  // Ten keys at ten percent and 100 ms each: six for .shm and shmfile bring the progress to 60,
  // four for .pnt and pntfile to 100. Parent keys are written ahead of their children. The second
  // "progress 100" is the closing step of the run, not an eleventh key.
  void AutomaticWritesTheTenKeysInOrder() {
    Runner r(home_, QStringLiteral("/opt/Prog"));
    QCOMPARE(r.run.Run({RunKind::kAutomatic}), RunOutcome::kRegistered);

    // clang-format off
    const QStringList expected =
        kPicturesWritten + QStringList{
            "form Автоматическая регистрация",
            "set .shm = shmfile", "progress 10", "pause 100",
            "set shmfile = Схема Zarvex", "progress 20", "pause 100",
            "set shmfile\\DefaultIcon = $D/zarvex/Scheme.bmp", "progress 30", "pause 100",
            "set shmfile\\Shell = ", "progress 40", "pause 100",
            "set shmfile\\Shell\\open = ", "progress 50", "pause 100",
            "set shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1", "progress 60", "pause 100",
            "set .pnt = pntfile", "progress 70", "pause 100",
            "set pntfile = Graph Zarvex", "progress 80", "pause 100",
            "set pntfile\\DefaultIcon = $D/zarvex/Graph.bmp", "progress 90", "pause 100",
            "set pntfile\\Shell = ", "progress 100", "pause 100",
            "progress 100",
            "finished Регистрация прошла успешно|"};
    // clang-format on
    QCOMPARE(r.view.Trace(), expected);

    // The store has to hold the real path; the $D of the trace exists in the recording alone.
    const QString pictures = home_.DataHome() + QStringLiteral("/zarvex/");
    QCOMPARE(Contents(r.store),
             (QStringList{".pnt = pntfile", ".shm = shmfile", "pntfile = Graph Zarvex",
                          "pntfile\\DefaultIcon = " + pictures + "Graph.bmp",
                          "pntfile\\Shell = ", "shmfile = Схема Zarvex",
                          "shmfile\\DefaultIcon = " + pictures + "Scheme.bmp",
                          "shmfile\\Shell = ", "shmfile\\Shell\\open = ",
                          "shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1"}));
  }

  // The folder goes into the command exactly as given, with no quoting or escaping added for
  // blanks, quotes or Cyrillic letters. None of these folders is created, so the run must build
  // the command without looking into them.
  void TheOpenCommandKeepsTheStartFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("command");
    QTest::newRow("plain") << "/opt/Prog"
                           << "/opt/Prog/zarvexfw %1";
    QTest::newRow("blank") << "/home/ann/My Programs/Zarvex"
                           << "/home/ann/My Programs/Zarvex/zarvexfw %1";
    QTest::newRow("quote") << "/srv/it's \"here\""
                           << "/srv/it's \"here\"/zarvexfw %1";
    QTest::newRow("cyrillic") << "/opt/Программы"
                              << "/opt/Программы/zarvexfw %1";
  }

  void TheOpenCommandKeepsTheStartFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, command);
    Runner r(home_, folder);
    r.run.Run({RunKind::kAutomatic});
    // Compared as an optional, so a missing key fails as a missing one and is not taken for an
    // empty command.
    QCOMPARE(r.store.Value(QStringLiteral("shmfile\\Shell\\open\\command")),
             std::optional<QString>(command));
  }

  // A selective run counts twelve steps of 8 percent, and a group keeps its numbers when others
  // are left out: the scheme icon has steps 1 to 4 (8 to 32), the graph icon 5 to 8 (40 to 64),
  // the open command 9 to 12 (72 to 96). After the two icon groups the progress moves on to 33 and
  // 66; the open command has no such extra step.
  void SelectiveWritesOnlyTheCheckedGroups_data() {
    QTest::addColumn<RunChoice>("choice");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("contents");
    const QString pictures = home_.DataHome() + QStringLiteral("/zarvex/");

    // clang-format off
    QTest::newRow("scheme icon")
        << Selective(true, false, false)
        << QStringList{
            "set .shm = shmfile", "progress 8", "pause 50",
            "set shmfile = Схема Zarvex", "progress 16", "pause 50",
            "set shmfile\\DefaultIcon = $D/zarvex/Scheme.bmp", "progress 24", "pause 50",
            "set shmfile\\Shell = ", "progress 32", "pause 50",
            "progress 33"}
        << QStringList{".shm = shmfile", "shmfile = Схема Zarvex",
                       "shmfile\\DefaultIcon = " + pictures + "Scheme.bmp", "shmfile\\Shell = "};

    // Starts at 40, not at 8: this is step 5, and 5 * 8 = 40, although the first four steps were
    // skipped.
    QTest::newRow("graph icon")
        << Selective(false, true, false)
        << QStringList{
            "set .pnt = pntfile", "progress 40", "pause 50",
            "set pntfile = Graph Zarvex", "progress 48", "pause 50",
            "set pntfile\\DefaultIcon = $D/zarvex/Graph.bmp", "progress 56", "pause 50",
            "set pntfile\\Shell = ", "progress 64", "pause 50",
            "progress 66"}
        << QStringList{".pnt = pntfile", "pntfile = Graph Zarvex",
                       "pntfile\\DefaultIcon = " + pictures + "Graph.bmp", "pntfile\\Shell = "};

    // The open command alone: the extension and the shell keys, but neither a description nor an
    // icon for shmfile, which exists only as the parent of its Shell key.
    QTest::newRow("open schemes")
        << Selective(false, false, true)
        << QStringList{
            "set .shm = shmfile", "progress 72", "pause 50",
            "set shmfile\\Shell = ", "progress 80", "pause 50",
            "set shmfile\\Shell\\open = ", "progress 88", "pause 50",
            "set shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1", "progress 96", "pause 50"}
        << QStringList{".shm = shmfile", "shmfile", "shmfile\\Shell = ", "shmfile\\Shell\\open = ",
                       "shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1"};

    // The two groups overlap in .shm and shmfile\Shell. Both are written twice with the same
    // value, and the contents still list them once.
    QTest::newRow("scheme icon and open schemes")
        << Selective(true, false, true)
        << QStringList{
            "set .shm = shmfile", "progress 8", "pause 50",
            "set shmfile = Схема Zarvex", "progress 16", "pause 50",
            "set shmfile\\DefaultIcon = $D/zarvex/Scheme.bmp", "progress 24", "pause 50",
            "set shmfile\\Shell = ", "progress 32", "pause 50",
            "progress 33",
            "set .shm = shmfile", "progress 72", "pause 50",
            "set shmfile\\Shell = ", "progress 80", "pause 50",
            "set shmfile\\Shell\\open = ", "progress 88", "pause 50",
            "set shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1", "progress 96", "pause 50"}
        << QStringList{".shm = shmfile",
                       "shmfile = Схема Zarvex",
                       "shmfile\\DefaultIcon = " + pictures + "Scheme.bmp",
                       "shmfile\\Shell = ",
                       "shmfile\\Shell\\open = ",
                       "shmfile\\Shell\\open\\command = /opt/Prog/zarvexfw %1"};
    // clang-format on
  }

  void SelectiveWritesOnlyTheCheckedGroups() {
    QFETCH(RunChoice, choice);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, contents);
    Runner r(home_, QStringLiteral("/opt/Prog"));
    QCOMPARE(r.run.Run(choice), RunOutcome::kRegistered);
    // The rows hold just the part that differs; the pictures, the form and the closing lines are
    // common to the selective runs that have something to do.
    const QStringList expected =
        kPicturesWritten + QStringList{"form Выборочная регистрация"} + steps +
        QStringList{"progress 100", "finished Регистрация прошла успешно|"};
    QCOMPARE(r.view.Trace(), expected);
    QCOMPARE(Contents(r.store), contents);
  }

  // The choice is checked before anything is touched: no form, no progress, and not even the
  // pictures that other runs write first.
  void SelectiveWithNothingCheckedOnlyWarns() {
    Runner r(home_, QStringLiteral("/opt/Prog"));
    QCOMPARE(r.run.Run(Selective(false, false, false)), RunOutcome::kNothingChosen);
    QCOMPARE(r.view.Trace(), QStringList{"warn Внимание: Ни один из пунктов не отмечен"});
    QCOMPARE(testing::Snapshot(home_.DataHome()), (QMap<QString, QByteArray>{}));
  }

  // A deletion reports the progress reached before it, so the ten keys give 0 to 90 and the
  // closing step gives 100. Children go before their parents, as in shmfile\Shell\open\command,
  // shmfile\Shell\open, shmfile\Shell. The pictures follow once the DefaultIcon keys that point at
  // them are gone.
  void RemovalDeletesDeepestKeysFirstThenThePictures() {
    // This Runner is gone at the end of the statement, so the one below can learn of the keys from
    // the stored file alone. No "(absent)" in its trace shows that it found them.
    Runner(home_, QStringLiteral("/opt/Prog")).run.Run({RunKind::kAutomatic});

    // Started anywhere: removal does not use the program folder.
    Runner r(home_, QStringLiteral("/nowhere"));
    QCOMPARE(r.run.Run({RunKind::kRemoval}), RunOutcome::kRemoved);
    // clang-format off
    const QStringList expected =
        kPicturesWritten +
        QStringList{
            "form         Сброс всех настроек",
            "delete .shm", "progress 0", "pause 100",
            "delete shmfile\\Shell\\open\\command", "progress 10", "pause 100",
            "delete shmfile\\Shell\\open", "progress 20", "pause 100",
            "delete shmfile\\Shell", "progress 30", "pause 100",
            "delete shmfile\\DefaultIcon", "progress 40", "pause 100",
            "delete shmfile", "progress 50", "pause 100",
            "delete .pnt", "progress 60", "pause 100",
            "delete pntfile\\Shell", "progress 70", "pause 100",
            "delete pntfile\\DefaultIcon", "progress 80", "pause 100",
            "delete pntfile", "progress 90", "pause 100",
            "remove $D/zarvex/Scheme.bmp",
            "remove $D/zarvex/Graph.bmp",
            "progress 100",
            "finished Отмена регистрации прошла|                   успешно"};
    // clang-format on
    QCOMPARE(r.view.Trace(), expected);
    // The snapshot goes further than the empty store: the key store file itself must be gone as
    // well.
    QVERIFY(r.store.Empty());
    QCOMPARE(testing::Snapshot(home_.DataHome()), (QMap<QString, QByteArray>{}));
  }

  // The graph icon and the open command leave shmfile without a description and without an icon.
  // Removal still tries the full list of keys and has to accept those that were not written.
  void RemovalAfterAPartialRegistrationLeavesNoKey() {
    Runner(home_, QStringLiteral("/opt/Prog")).run.Run(Selective(false, true, true));
    Runner r(home_, QStringLiteral("/opt/Prog"));
    r.run.Run({RunKind::kRemoval});
    const QStringList trace = r.view.Trace();
    // contains compares whole lines, so this also proves that shmfile was found: an absent key
    // would read "delete shmfile (absent)". A key that exists merely as a parent counts as
    // present.
    QVERIFY(trace.contains("delete shmfile"));
    QVERIFY(trace.contains("delete shmfile\\DefaultIcon (absent)"));
    QVERIFY(r.store.Empty());
    QCOMPARE(testing::Snapshot(home_.DataHome()), (QMap<QString, QByteArray>{}));
  }

  // A file that the run did not write lies in the same folder as the pictures and the key store.
  // Removal may delete its own files there, but not the folder with what remains in it.
  void RemovalKeepsWhatOthersPutInOurFolder() {
    const QString settings = home_.Dirs().OwnFolder() + QStringLiteral("/zarvexfw.ini");
    QVERIFY(QDir().mkpath(home_.Dirs().OwnFolder()));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Main]\n");
    file.close();
    // Taken once the settings file exists and before anything is registered; this is the state
    // that must come back.
    const auto before = testing::Snapshot(home_.DataHome());

    Runner(home_, QStringLiteral("/opt/Prog")).run.Run({RunKind::kAutomatic});
    Runner(home_, QStringLiteral("/opt/Prog")).run.Run({RunKind::kRemoval});
    QCOMPARE(testing::Snapshot(home_.DataHome()), before);
  }

  // With the open command as the sole choice no icon key is written, but both pictures still have
  // to be on disk.
  void ThePicturesAreWrittenAsBitmaps() {
    Runner r(home_, QStringLiteral("/opt/Prog"));
    r.run.Run(Selective(false, false, true));
    const Pictures drawn = Pictures::Draw();
    // The first element fixes the type of the list, and the second is converted to it, so the
    // std::pair has to be spelled out in the first one.
    for (const auto& [name, picture] :
         {std::pair{QStringLiteral("Scheme.bmp"), drawn.scheme}, {"Graph.bmp", drawn.graph}}) {
      QFile file(home_.Dirs().OwnFolder() + u'/' + name);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // A bitmap file begins with the letters BM. Naming the format when loading keeps QImage from
      // accepting another kind of picture under this file name.
      QCOMPARE(file.read(2), QByteArray("BM"));
      const QImage read(file.fileName(), "BMP");
      QCOMPARE(read.size(), QSize(32, 32));
      // Comparing two QImages takes the pixel format into account, and the loaded one may differ
      // there, so it is converted first.
      QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }
  }

 private:
  testing::TempHome home_;
};

}  // namespace
}  // namespace zarvex::registration

// QImage, unlike QPixmap, works without a GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(zarvex::registration::RegisterRunTest)
#include "register_run_test.moc"
