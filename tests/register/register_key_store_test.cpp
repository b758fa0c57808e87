/*
 * Checks the key store through its methods and through the JSON file it saves to. Keys are paths
 * joined by backslashes, and a key may exist without a value, which differs from having an empty
 * one. The tests use the same file path, so init deletes the file before each of them.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "register/key_store.h"
#include "tests/register/temp_home.h"

namespace zarvex::registration {
namespace {

class KeyStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(home_.IsValid());
    home_.Export();
  }

  void init() { QFile::remove(Path()); }

  void WritingADeepKeyCreatesItsParentsWithoutValues() {
    KeyStore store(Path());
    store.SetValue(QStringLiteral("shmfile\\Shell\\open\\command"),
                   QStringLiteral("/p/zarvexfw %1"));

    // One write yields four keys, listed in sorted order: the three parents are created on the way
    // down.
    QCOMPARE(store.Keys(), (QStringList{"shmfile", "shmfile\\Shell", "shmfile\\Shell\\open",
                                        "shmfile\\Shell\\open\\command"}));
    QCOMPARE(store.Value(QStringLiteral("shmfile\\Shell\\open\\command")),
             std::optional<QString>(QStringLiteral("/p/zarvexfw %1")));
    QVERIFY(store.Contains(QStringLiteral("shmfile\\Shell")));
    QCOMPARE(store.Value(QStringLiteral("shmfile")), std::nullopt);

    // An empty value is a value, unlike a parent that was only created.
    store.SetValue(QStringLiteral("shmfile\\Shell"), QString());
    QCOMPARE(store.Value(QStringLiteral("shmfile\\Shell")), std::optional<QString>(QString()));
  }

  void DeletingRefusesKeysWithSubkeysAndMissingKeys() {
    KeyStore store(Path());
    store.SetValue(QStringLiteral("shmfile\\DefaultIcon"), QStringLiteral("/x/Scheme.bmp"));
    // Sorts between "shmfile" and "shmfile\..." but is no subkey of it.
    store.SetValue(QStringLiteral("shmfile2"), QStringLiteral("other"));

    // "shmfile" is refused while DefaultIcon is below it and can be deleted once that is gone. It
    // does not vanish by itself with its last subkey.
    QVERIFY(!store.DeleteKey(QStringLiteral("shmfile")));
    QVERIFY(!store.DeleteKey(QStringLiteral(".shm")));
    QVERIFY(store.DeleteKey(QStringLiteral("shmfile\\DefaultIcon")));
    QVERIFY(store.DeleteKey(QStringLiteral("shmfile")));
    QCOMPARE(store.Keys(), QStringList{QStringLiteral("shmfile2")});
  }

  void EveryChangeIsSavedAndReadBack() {
    {
      KeyStore store(Path());
      store.SetValue(QStringLiteral(".shm"), QStringLiteral("shmfile"));
      store.SetValue(QStringLiteral("shmfile"), QStringLiteral("Схема Zarvex"));
      store.SetValue(QStringLiteral("pntfile\\Shell"), QString());
    }
    QFile file(Path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // In the file a parent without a value is null and an empty value is "". The doubled backslash
    // is JSON's escape for a single one.
    const QJsonObject expected = QJsonDocument::fromJson(R"({"HKEY_CLASSES_ROOT": {
        ".shm": "shmfile", "shmfile": "Схема Zarvex", "pntfile": null, "pntfile\\Shell": ""}})")
                                     .object();
    QCOMPARE(root, expected);

    // A second store on the same path has to restore that difference, not just the texts.
    KeyStore again(Path());
    QCOMPARE(again.Value(QStringLiteral("shmfile")),
             std::optional<QString>(QStringLiteral("Схема Zarvex")));
    QVERIFY(again.Contains(QStringLiteral("pntfile")));
    QCOMPARE(again.Value(QStringLiteral("pntfile")), std::nullopt);
  }

  void TheFileGoesWithTheLastKey() {
    KeyStore store(Path());
    store.SetValue(QStringLiteral(".pnt"), QStringLiteral("pntfile"));
    QVERIFY(QFile::exists(Path()));
    QVERIFY(store.DeleteKey(QStringLiteral(".pnt")));
    QVERIFY(store.Empty());
    // An empty store leaves no file behind, which the removal of a registration relies on to
    // restore the home folder.
    QVERIFY(!QFile::exists(Path()));
  }

 private:
  [[nodiscard]] QString Path() const { return home_.Dirs().KeyStorePath(); }

  testing::TempHome home_;
};

}  // namespace
}  // namespace zarvex::registration

QTEST_GUILESS_MAIN(zarvex::registration::KeyStoreTest)
#include "register_key_store_test.moc"
