/*
 * Drives the graph viewer's labels, its two text pads and its printed page through real widgets
 * and checks what a user would see. ShowGraphs blocks in the viewer's key loop, so each test that
 * opens the viewer first hands its steps to a ViewerScript, which runs them while that call is
 * waiting. The steps store what they see in locals captured by reference, and the later checks
 * read them once the viewer has closed. Page composition is also tested alone, on a small drawn
 * picture whose ink can be counted exactly.
 */
#include "app/viewer/graph_comments.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main/window_set.h"
#include "app/printing/printed_graph.h"
#include "app/viewer/graph_viewer_window.h"
#include "app/viewer/text_pad_window.h"
#include "core/text/cp1251.h"
#include "tests/app/program_fixture.h"

namespace zarvex::app {

using testing::ProgramFixture;
using testing::Viewer;
using testing::ViewerScript;

namespace {

GraphRequest OneCurve(int graphKind = 0) {
  GraphRequest request;
  Curve curve{"ramp", {}, {}};
  for (int i = 0; i < 20; ++i) {
    curve.x.push_back(i);
    curve.y.push_back(i);
  }
  request.slots.push_back(curve);
  request.graphKind = graphKind;
  return request;
}

// Lets the loop go on to the next step; dropped when a key is already waiting, so it never hides
// one that a step posted by mistake.
void Next(GraphViewerWindow& viewer) {
  viewer.PostKey(viewer_key::kInsert, true);
}

// Alt+C as the viewer's key preview sees it.
void AltC(GraphViewerWindow& viewer) {
  // The event goes straight to the window, so the result does not depend on which child has the
  // focus. sendEvent returns after the handlers have run, which lets a caller check the panel's
  // visibility on the next line.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"));
  QCoreApplication::sendEvent(&viewer, &press);
}

QPushButton* Button(const QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A press at (2, 2) of the label, a move of the mouse by `by`, a release.
void Drag(QLabel* label, QPoint by) {
  const QPoint grip(2, 2);
  QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, grip);
  const QPointF to(grip + by);
  // Qt reports a drag as a move with no button of its own and the held one in the buttons state,
  // hence NoButton followed by LeftButton.
  QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(label, &move);
  QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, (grip + by));
}

QFont PixelFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// QImage::pixel returns 0xAARRGGBB, so opaque black is 0xff000000; the mask drops the alpha byte
// before comparing. This is not the opposite of IsWhite: a gray such as 0x808080 is neither.
bool IsBlack(const QImage& image, int x, int y) {
  return (image.pixel(x, y) & 0x00ffffffU) == 0;
}

bool IsWhite(const QImage& image, int x, int y) {
  return (image.pixel(x, y) & 0x00ffffffU) == 0x00ffffffU;
}

// Clipping to the image first keeps pixel() within its valid range, and an area wholly outside
// counts 0. QRect's bottom() and right() are the last row and column inside the rectangle, which
// is why the loops use <=.
int BlackPixels(const QImage& image, const QRect& area) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += IsBlack(image, x, y) ? 1 : 0;
  return count;
}

// A screen picture of 200 x 100: black, with a red square at (10, 10)..(29, 29) and a gray
// horizontal line on row 70.
QImage ScreenPicture() {
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  // Whole-pixel rectangles drawn without antialiasing have exact areas: 20 x 20 = 400 red and 200
  // x 1 = 200 gray pixels. They do not overlap, so a full count of ink gives 600.
  painter.fillRect(QRect(10, 10, 20, 20), QColor(255, 0, 0));
  painter.fillRect(QRect(0, 70, 200, 1), QColor(128, 128, 128));
  return picture;
}

}  // namespace

// QTest calls the private slots as test functions. A slot whose name ends in _data fills the table
// for its namesake, which then runs once for each row.
class GraphCommentsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void labelsAreCreatedSelectedRetypedRefontedAndDestroyed();
  void aDraggedLabelStaysInsideThePicture_data();
  void aDraggedLabelStaysInsideThePicture();
  void typingInTheCommentBoxDrivesNothing();
  void thePadsClearChangeFontCloseOnEscAndOpenFromThePanel();
  void thePrintedPageStacksTitlePictureLabelsAndComments();
  void theViewerPrintsItsPadsAndLabels();
  void captionScalesHintsTitlesAndMagnifierFollowTheLanguage_data();
  void captionScalesHintsTitlesAndMagnifierFollowTheLanguage();
};

void GraphCommentsTest::labelsAreCreatedSelectedRetypedRefontedAndDestroyed() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphComments& comments = viewer.Comments();
  const QFont chosen = PixelFont(17);
  viewer.SetFontChooser([&](const QFont&, QWidget*) { return std::optional<QFont>(chosen); });
  const QFont firstFont = comments.LabelFont();
  QStringList names;
  QStringList texts;
  ViewerScript script(viewer);
  script.Then([&] {
    // Posting the key first matters: a failing QVERIFY returns from this lambda alone, and with
    // the key already waiting the loop still has something to go on with.
    Next(viewer);
    QVERIFY(!comments.isVisible());
    AltC(viewer);
    QVERIFY(comments.isVisible());
    QTest::mouseClick(Button(comments, "CreateSpBtn"), Qt::LeftButton);
    QTest::mouseClick(Button(comments, "CreateSpBtn"), Qt::LeftButton);
    for (QLabel* label : comments.Labels()) {
      names << label->objectName();
      texts << label->text();
      QCOMPARE(label->pos(), QPoint(30, 30));
      QVERIFY(label->font().bold());
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
      QVERIFY(!label->autoFillBackground());
      QCOMPARE(label->size(), label->sizeHint());
    }
    // A new label is the selected one.
    QCOMPARE(comments.Selected()->objectName(), QStringLiteral("Label2"));

    // Pressing the first one selects it and opens the panel that Alt+C closes now.
    AltC(viewer);
    QVERIFY(!comments.isVisible());
    QLabel* first = viewer.findChild<QLabel*>(QStringLiteral("Label1"));
    // QTest delivers the press to the given widget itself, so Label1 receives it although Label2
    // stands at the same spot. Press and release without a move between them select the label and
    // open the panel.
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(comments.Selected(), first);
    QCOMPARE(comments.Edit()->text(), QStringLiteral("Комментарий 1"));
    QVERIFY(comments.isVisible());

    // With the old text selected the first typed letter replaces it, so the label ends as "Peak"
    // and not as the old text with letters added.
    comments.Edit()->selectAll();
    QTest::keyClicks(comments.Edit(), QStringLiteral("Peak"));
    QCOMPARE(first->text(), QStringLiteral("Peak"));
    QCOMPARE(first->size(), first->sizeHint());  // the label follows its text

    QTest::mouseClick(Button(comments, "Font1"), Qt::LeftButton);
    QCOMPARE(first->font().pixelSize(), 17);
    QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("Label2"))->font(), firstFont);
  });
  script.Then([&] {
    // The dialog keeps its choice for the labels made after it.
    QTest::mouseClick(Button(comments, "CreateSpBtn"), Qt::LeftButton);
    QCOMPARE(comments.Selected()->objectName(), QStringLiteral("Label3"));
    QCOMPARE(comments.Selected()->font().pixelSize(), 17);

    QLabel* first = viewer.findChild<QLabel*>(QStringLiteral("Label1"));
    // Creating Label3 has made it the selected label, and the destroy button works on the
    // selection, so Label1 has to be selected first. Three labels less one leave two, with no
    // selection and an empty edit box.
    comments.Select(first);
    QTest::mouseClick(Button(comments, "DestroySpBtn"), Qt::LeftButton);
    QCOMPARE(comments.Labels().size(), 2);
    QVERIFY(comments.Selected() == nullptr);
    QVERIFY(comments.Edit()->text().isEmpty());
    // Destroy with nothing selected keeps the others.
    QTest::mouseClick(Button(comments, "DestroySpBtn"), Qt::LeftButton);
    QCOMPARE(comments.Labels().size(), 2);
    viewer.PostKey(viewer_key::kEscape);
  });
  QCOMPARE(viewer.ShowGraphs(OneCurve()), key::kEscape);
  QVERIFY(script.Done());
  QCOMPARE(names, (QStringList{QStringLiteral("Label1"), QStringLiteral("Label2")}));
  QCOMPARE(texts, (QStringList{QStringLiteral("Комментарий 1"), QStringLiteral("Комментарий 2")}));
  // Closing the viewer deletes every label.
  QVERIFY(comments.Labels().isEmpty());
  QVERIFY(viewer.findChild<QLabel*>(QStringLiteral("Label2")) == nullptr);
}

void GraphCommentsTest::aDraggedLabelStaysInsideThePicture_data() {
  QTest::addColumn<QPoint>("by");
  QTest::addColumn<int>("expectedX");  // -1: flush with the right edge
  QTest::addColumn<int>("expectedY");  // -1: flush with the bottom edge
  // A new label stands at (30, 30), so a drag by (40, 25) ends at (70, 55). By (-500, -500) it
  // would reach (-470, -470) and is held at (0, 0).
  QTest::newRow("within") << QPoint(40, 25) << 70 << 55;
  QTest::newRow("past the bottom right") << QPoint(5000, 5000) << -1 << -1;
  QTest::newRow("past the top left") << QPoint(-500, -500) << 0 << 0;
  // Each axis is limited on its own: x stops at the right edge while y still moves freely, 30 + 10
  // = 40.
  QTest::newRow("past the right only") << QPoint(5000, 10) << -1 << 40;
}

void GraphCommentsTest::aDraggedLabelStaysInsideThePicture() {
  QFETCH(QPoint, by);
  QFETCH(int, expectedX);
  QFETCH(int, expectedY);
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  QPoint at;
  QPoint farthest;
  ViewerScript script(viewer);
  script.Then([&] {
    Next(viewer);
    QLabel* label = viewer.Comments().Create();
    // Pressing a label opens the comments panel, which takes its height from the picture.
    Drag(label, by);
    at = label->pos();
    QWidget* picture = label->parentWidget();
    // This is the largest position at which the label still lies wholly inside its parent. It is
    // measured after the drag, when the picture already has the height that the drag was limited
    // by.
    farthest = QPoint(picture->width() - label->width(), picture->height() - label->height());
  });
  viewer.ShowGraphs(OneCurve());
  // Guards the test itself: in a smaller picture the first row's target of (70, 55) could be cut
  // short too, and the row would no longer show free movement.
  QVERIFY(farthest.x() > 100 && farthest.y() > 100);
  QCOMPARE(at, QPoint(expectedX < 0 ? farthest.x() : expectedX,
                      expectedY < 0 ? farthest.y() : expectedY));
}

void GraphCommentsTest::typingInTheCommentBoxDrivesNothing() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  GraphComments& comments = viewer.Comments();
  bool stillFilled = false;
  QString typed;
  ViewerScript script(viewer);
  script
      .Then([&] {
        comments.Create();
        comments.Edit()->setFocus();
        comments.Edit()->clear();
        // As viewer keys "G" and "O" would end the loop (Home, End), Delete would empty slot 1
        // and "l" would start the magnifier.
        QTest::keyClicks(comments.Edit(), QStringLiteral("GOl"));
        QTest::keyClick(comments.Edit(), Qt::Key_Delete);
        // Posted after the typing: if a typed key had leaked into the viewer's queue, this one
        // would be dropped and the leaked one would act before the next step looks at the slot.
        Next(viewer);
      })
      .Then([&] {
        stillFilled = viewer.Slots().Filled(1);
        typed = comments.Selected()->text();
        // PgDn is a different result from the Home and End that a leaked letter would return, so
        // the returned key alone tells whether the loop ended here.
        viewer.PostKey(viewer_key::kPageDown);
      });
  QCOMPARE(viewer.ShowGraphs(OneCurve()), key::kPageDown);
  QVERIFY(script.Done());
  QVERIFY(stillFilled);
  QCOMPARE(typed, QStringLiteral("GOl"));
}

void GraphCommentsTest::thePadsClearChangeFontCloseOnEscAndOpenFromThePanel() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  TextPadWindow* under = &f.program->Windows().CommentsPad();
  TextPadWindow* over = &f.program->Windows().TitlePad();
  QVERIFY(under != nullptr && over != nullptr);
  QCOMPARE(under->windowTitle(), QStringLiteral("Текст под рисунком"));
  QCOMPARE(over->windowTitle(), QStringLiteral("Текст над рисунком"));
  const QFont chosen = PixelFont(23);
  QFont offered;
  viewer.SetFontChooser([&](const QFont& current, QWidget*) {
    offered = current;
    return std::optional<QFont>(chosen);
  });

  for (TextPadWindow* pad : {under, over}) {
    pad->show();
    pad->Memo()->setPlainText(QStringLiteral("first\nsecond"));
    QTest::mouseClick(Button(*pad, "NewPadBtn"), Qt::LeftButton);
    QVERIFY(pad->Text().isEmpty());
    const QFont before = pad->Memo()->font();
    QTest::mouseClick(Button(*pad, "FontPadBtn"), Qt::LeftButton);
    QCOMPARE(offered, before);
    QCOMPARE(pad->TextFont().pixelSize(), 23);
    QTest::keyClick(pad->Memo(), Qt::Key_Escape);
    QVERIFY(!pad->isVisible());
  }

  // "&Title" opens the pad printed over the picture, "&Main Comments" the one under it; the
  // end of the viewer closes both.
  bool overShown = false;
  bool underShown = false;
  ViewerScript script(viewer);
  script.Then([&] {
    Next(viewer);
    QTest::mouseClick(Button(viewer.Comments(), "Title1"), Qt::LeftButton);
    // Esc has hidden both pads above, so the title button must show its own pad and leave the
    // other hidden.
    overShown = over->isVisible() && !under->isVisible();
    QTest::mouseClick(Button(viewer.Comments(), "Text1"), Qt::LeftButton);
    underShown = under->isVisible();
  });
  viewer.ShowGraphs(OneCurve());
  QVERIFY(overShown);
  QVERIFY(underShown);
  QVERIFY(!over->isVisible());
  QVERIFY(!under->isVisible());
}

void GraphCommentsTest::thePrintedPageStacksTitlePictureLabelsAndComments() {
  const QImage screen = ScreenPicture();
  // The title and comment fonts differ in size, so top and bottom are different heights and a page
  // with its bands swapped puts the picture on the wrong rows.
  const QFont titleFont = PixelFont(20);
  const QFont commentFont = PixelFont(14);
  const QFont labelFont = PixelFont(24, true);
  const PrintedLabel label{QStringLiteral("HH"), QPoint(120, 40), labelFont};
  const QImage page = ComposePrintedGraph(screen, {QStringLiteral("Title"), titleFont},
                                          {QStringLiteral("Comment\n"), commentFont}, {label});
  const QFontMetrics titleMetrics(titleFont, &screen);
  const QFontMetrics commentMetrics(commentFont, &screen);
  const int top = titleMetrics.lineSpacing();  // one line; the final break opens none
  const int bottom = commentMetrics.lineSpacing();
  QCOMPARE(page.size(), QSize(200, top + 100 + bottom));

  // The title and the comment start at x = 70, over and under the picture.
  QCOMPARE(BlackPixels(page, QRect(0, 0, 70, top)), 0);
  // The ink is compared with a low bound because the number of black pixels in a glyph depends on
  // how the font is drawn, and smoothed edges are gray and do not count.
  QVERIFY(BlackPixels(page, QRect(70, 0, 130, top)) > 20);
  QCOMPARE(BlackPixels(page, QRect(0, top + 100, 70, bottom)), 0);
  QVERIFY(BlackPixels(page, QRect(70, top + 100, 130, bottom)) > 20);

  // The picture: black ground white, every colour black; the label's text where it stands.
  const QFontMetrics labelMetrics(labelFont, &screen);
  const QRect labelArea(label.at,
                        QSize(labelMetrics.horizontalAdvance(label.text), labelMetrics.height()));
  QVERIFY(BlackPixels(page, labelArea.translated(0, top)) > 20);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Glyphs may stand a pixel or two beyond their advance.
      if (labelArea.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
      // Whatever is not black on the screen counts as ink and must print pure black; the rest must
      // print pure white. The condition below asks both ways to catch grays: a leftover 0x808080
      // is ink but not black, so the first half reports it, and a gray in the ground is not white,
      // so the second half does.
      const bool inked = (screen.pixel(x, y) & 0x00ffffffU) != 0;
      if (inked != IsBlack(page, x, top + y) || inked == IsWhite(page, x, top + y))
        QFAIL(qPrintable(QStringLiteral("pixel %1, %2 of the picture").arg(x).arg(y)));
    }
  }
  QCOMPARE(BlackPixels(page, QRect(10, top + 10, 20, 20)), 400);
  QCOMPARE(BlackPixels(page, QRect(0, top + 70, 200, 1)), 200);

  // Without texts and labels the page is the recoloured picture alone.
  const QImage bare = ComposePrintedGraph(screen, {}, {QStringLiteral(""), commentFont}, {});
  QCOMPARE(bare.size(), screen.size());
  QCOMPARE(BlackPixels(bare, bare.rect()), 400 + 200);
  QVERIFY(IsWhite(bare, 0, 0));
}

void GraphCommentsTest::theViewerPrintsItsPadsAndLabels() {
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  TextPadWindow* over = &f.program->Windows().TitlePad();
  TextPadWindow* under = &f.program->Windows().CommentsPad();
  QImage plain;
  QImage screen;
  QImage page;
  QPoint labelAt;
  ViewerScript script(viewer);
  script.Then([&] {
    Next(viewer);
    plain = viewer.PrintImage();
    screen = viewer.ScreenImage();
    over->Memo()->setPlainText(QStringLiteral("Top line"));
    under->Memo()->setPlainText(QStringLiteral("One\nTwo"));
    labelAt = viewer.Comments().Create()->pos();
    page = viewer.PrintImage();
  });
  viewer.ShowGraphs(OneCurve());

  // The picture lies between the bands of the title and of the scale captions.
  const int band = kCaptionBand;
  QCOMPARE(plain.size(), screen.size() + QSize(0, 2 * band));
  int differing = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      differing += ((screen.pixel(x, y) & 0x00ffffffU) != 0) != IsBlack(plain, x, y + band) ? 1 : 0;
  QCOMPARE(differing, 0);

  const int top = QFontMetrics(over->TextFont(), &screen).lineSpacing();
  // "One\nTwo" makes two lines. From top to bottom the page is title text, caption band, picture,
  // caption band and comments, and the height below is the sum of these.
  const int bottom = 2 * QFontMetrics(under->TextFont(), &screen).lineSpacing();
  QCOMPARE(page.height(), top + screen.height() + 2 * band + bottom);
  QCOMPARE(labelAt, QPoint(30, 30));
  // The picture's ground at the label's place is white; its text makes some of it black.
  QVERIFY(BlackPixels(page, QRect(labelAt + QPoint(0, top + band), QSize(40, 10))) >
          BlackPixels(plain, QRect(labelAt + QPoint(0, band), QSize(40, 10))));
}

// The texts are compared letter by letter, blanks included, so a change to one in the program
// needs the same change here. The scale columns hold just the beginning, since the factor that
// follows depends on the curve.
void GraphCommentsTest::captionScalesHintsTitlesAndMagnifierFollowTheLanguage_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("scaleX");
  QTest::addColumn<QString>("scaleY");
  QTest::addColumn<QString>("firstPoint");
  QTest::addColumn<QString>("secondPoint");
  QTest::addColumn<QString>("magnifier");
  QTest::addColumn<QString>("tooFew");
  // Kind 1, the transient process.
  QTest::newRow("English") << "EnglishLang"
                           << "Graph viewer:  Transient process "
                           << "Scale(X) = X * "
                           << "Scale(Y) = Y * "
                           << "Select 1-st Point"
                           << "Select 2-nd Point"
                           << "Magnifer"
                           << "Malovato bydet!";
  QTest::newRow("Russian") << "RussianLang"
                           << "Просмотр графиков:  Переходный процесс"
                           << "Масштаб(X) = X * "
                           << "Масштаб(Y) = Y * "
                           << "Выберите первую точку"
                           << "Выберите вторую точку"
                           << "  Лупа"
                           << "Мало точек";
  QTest::newRow("Romanian") << "RomanianLang"
                            << "Privirea diagramelor:  Procesul tranzient"
                            << "Scara(X) = X * "
                            << "Scara(Y) = Y * "
                            << "Alegeti primul punct"
                            << "Alegeti al doilea punct"
                            << "   Lupa"
                            << "Putine Puncte ";
}

void GraphCommentsTest::captionScalesHintsTitlesAndMagnifierFollowTheLanguage() {
  QFETCH(QString, item);
  QFETCH(QString, caption);
  QFETCH(QString, scaleX);
  QFETCH(QString, scaleY);
  QFETCH(QString, firstPoint);
  QFETCH(QString, secondPoint);
  QFETCH(QString, magnifier);
  QFETCH(QString, tooFew);
  ProgramFixture f;
  GraphViewerWindow& viewer = Viewer(f);
  // Away from English first, so that English too has to be set rather than kept.
  f.Trigger(item == QLatin1String("RussianLang") ? "RomanianLang" : "RussianLang");
  // The row for Russian goes by way of Romanian and the other two by way of Russian, so this call
  // is a real change of language in each row.
  f.Trigger(item.toLatin1().constData());
  QTemporaryDir dir;
  const QString pnt = dir.filePath(QStringLiteral("curve.pnt"));
  auto* point = viewer.findChild<QPushButton*>(QStringLiteral("PointBtn"));
  QString shownCaption;
  QString shownX;
  QString shownY;
  QString hintFirst;
  QString hintSecond;
  QString magnifiedName;
  ViewerScript script(viewer);
  script
      .Then([&] {
        // The file name must be queued before Enter is posted, because the save dialog takes its
        // answer from this queue.
        f.dialogs->answers.enqueue(pnt);
        viewer.PostKey(viewer_key::kEnter);  // a filled slot: Enter saves it
      })
      .Then([&] {
        shownCaption = viewer.windowTitle();
        shownX = viewer.findChild<QLabel*>(QStringLiteral("XScaleLabel"))->text();
        shownY = viewer.findChild<QLabel*>(QStringLiteral("YScaleLabel"))->text();
        viewer.PostKey(viewer_key::kMagnifier);
      })
      .Then([&] {
        hintFirst = point->toolTip();
        viewer.PostKey(viewer_key::kEnter);  // first mark at point 1
      })
      .Then([&] {
        hintSecond = point->toolTip();
        viewer.PostKey(viewer_key::kEnter);  // the same point again: too few to magnify
      })
      .Then([&] { viewer.PostKey(viewer_key::kMagnifier); })
      .Then([&] { viewer.PostKey(viewer_key::kEnter); })
      .Then([&] { viewer.PostKey(viewer_key::kUp); })
      .Then([&] { viewer.PostKey(viewer_key::kUp); })
      .Then([&] { viewer.PostKey(viewer_key::kUp); })
      .Then([&] { viewer.PostKey(viewer_key::kEnter); })  // points 1..3 in the sub-view
      .Then([&] {
        // While the sub-view is open its slot 1 holds the magnified piece, named by the word for
        // the magnifier. The Esc posted here leaves the sub-view, and the next step's Esc ends the
        // viewer.
        magnifiedName = QString::fromStdString(viewer.Slots().At(1).name);
        viewer.PostKey(viewer_key::kEscape);
      })
      .Then([&] { viewer.PostKey(viewer_key::kEscape); });
  QCOMPARE(viewer.ShowGraphs(OneCurve(1)), key::kEscape);
  QVERIFY(script.Done());
  QCOMPARE(shownCaption, caption);
  QVERIFY2(shownX.startsWith(scaleX) && shownX.size() > scaleX.size(), qPrintable(shownX));
  QVERIFY2(shownY.startsWith(scaleY) && shownY.size() > scaleY.size(), qPrintable(shownY));
  QCOMPARE(hintFirst, firstPoint);
  QCOMPARE(hintSecond, secondPoint);
  QCOMPARE(point->toolTip(), firstPoint);
  QCOMPARE(magnifiedName, magnifier);
  bool told = false;
  for (const auto& shown : f.prompts->shown)
    told = told || shown.text == tooFew;
  QVERIFY(told);
  // The points file names the graph by the title shown.
  QFile file(pnt);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const std::string firstLine = file.readLine().toStdString();
  // Two blanks follow the colon, and + 2 skips the colon and one of them. From "Graph viewer:
  // Transient process " this leaves " Transient process ", so the expected line has two blanks
  // after "of".
  const QString title = caption.mid(caption.indexOf(QLatin1Char(':')) + 2);
  // The file is in code page 1251, so the expected text is converted from UTF-8 first. The file
  // was opened without the Text flag, which keeps "\r\n" in the line that readLine returns.
  QCOMPARE(firstLine, Utf8ToCp1251(("Points of " + title).toStdString()) + "\r\n");
}

}  // namespace zarvex::app

QTEST_MAIN(zarvex::app::GraphCommentsTest)
#include "graph_comments_test.moc"
