#include <QTest>

#include "app/editor/scheme_view.h"
#include "app/main/main_window.h"
#include "core/scheme/scheme.h"
#include "core/session/session.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app::testing {
namespace {

class SchemeCursorTest : public QObject {
  Q_OBJECT

 private:
  static void Key(const ProgramFixture& fx, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
      QTest::keyClick(&fx.Main(), key);
  }
  static QImage Bare(const ProgramFixture& fx) {
    fx.Main().EraseCursor();
    return fx.Main().View().Grab();
  }

 private Q_SLOTS:
  // The cursor passes over blocks, arrows, the names under the blocks and a description above
  // one of them, and then leaves: the scheme looks as it did after a full redraw.
  void theCursorLeavesTheSchemeAsItFoundIt() {
    ProgramFixture fx;
    Scheme& scheme = fx.Main().GetSession().scheme;
    PutLagChain(scheme);
    scheme.descriptions.at(2) = "lag";
    fx.Trigger("N7");
    const QImage before = Bare(fx);
    fx.Main().ShowCursor();
    for (int row = 0; row < 6; ++row) {
      Key(fx, Qt::Key_Right, 14);
      Key(fx, Qt::Key_Down, 1);
      Key(fx, Qt::Key_Left, 14);
    }
    Key(fx, Qt::Key_Right, 30);
    Key(fx, Qt::Key_Down, 20);
    QCOMPARE(Bare(fx), before);
  }
};

}  // namespace
}  // namespace zarvex::app::testing

QTEST_MAIN(zarvex::app::testing::SchemeCursorTest)
#include "scheme_cursor_test.moc"
