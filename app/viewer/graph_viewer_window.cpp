/*
 * Shows the curve slots as a graph and holds the caller of ShowGraphs until its view has ended.
 * Keys and many buttons become codes in pending_; ReadKey waits for them in a nested event loop,
 * RunLoop hands them to session_, and Apply carries out the reaction. Redraw computes picture_
 * from the slots, the canvas size and the options, and painting, printing and the exports read
 * that result. ShowGraphs may be entered again while an earlier call still waits, so pending_,
 * closing_ and wait_ are shared by all the loops on the stack.
 */
#include "app/viewer/graph_viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "app/dialogs/file_dialogs.h"
#include "app/editor/palette.h"
#include "app/lang/retranslation.h"
#include "app/lang/ui_text.h"
#include "app/port/asking_window.h"
#include "app/port/replacing_write.h"
#include "app/printing/print_preview_window.h"
#include "app/printing/printed_graph.h"
#include "app/printing/scheme_print.h"
#include "app/viewer/arithmetic_panel.h"
#include "app/viewer/family_painter.h"
#include "app/viewer/graph_comments.h"
#include "app/viewer/points_table_window.h"
#include "core/analysis/unwrapped_phase.h"
#include "core/blocks/observers/time_characteristic_block.h"
#include "core/graphs/graph_titles.h"
#include "core/graphs/points_file.h"
#include "core/graphs/response_metrics.h"
#include "core/graphs/trace_cursor.h"

namespace zarvex::app {

// The picture: the layout painted at the canvas's size, with the trace's crosshair over it.
class GraphCanvas : public QWidget {
 public:
  explicit GraphCanvas(GraphViewerWindow& viewer) : QWidget(&viewer), viewer_(viewer) {
    setObjectName(QStringLiteral("PaintBox"));
    // Tells Qt not to erase the widget before a paint event. That holds because PaintGraph begins
    // by filling the full width and height.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the picture takes the focus from the comment edit box back to the viewer.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(300, 200);
  }

 protected:
  // Paints from the stored layout and computes nothing new. A moved crosshair therefore needs just
  // update(), while a change of curves, size or options needs Redraw first. The order matters:
  // PaintGraph clears the background, so the family and the crosshair must follow it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintGraph(painter, viewer_.picture_, width(), height());
    viewer_.PaintFamilyOver(painter);
    if (const auto cross = viewer_.Crosshair())
      PaintCrosshair(painter, viewer_.picture_.scale.frame, *cross);
  }

 private:
  GraphViewerWindow& viewer_;
};

namespace {

constexpr int kWindowWidth = 700;
constexpr int kWindowHeight = 520 + 35;

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The port's key for an exit code of the loop.
int ExitVirtualKey(int code) {
  switch (code) {
    case viewer_key::kHome:
      return key::kHome;
    case viewer_key::kPageUp:
      return key::kPageUp;
    case viewer_key::kEnd:
      return key::kEnd;
    case viewer_key::kPageDown:
      return key::kPageDown;
    default:
      // Every other code, Enter included, is reported to the caller as Escape.
      return key::kEscape;
  }
}

// Gives nothing for a key the viewer has no code for, and KeyFromEvent then tries it as a
// character. Return, the keypad's Enter and F12 share one code.
std::optional<int> CodeOfKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
      return viewer_key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F12:
      return viewer_key::kEnter;
    case Qt::Key_Escape:
      return viewer_key::kEscape;
    case Qt::Key_Home:
      return viewer_key::kHome;
    case Qt::Key_Up:
      return viewer_key::kUp;
    case Qt::Key_PageUp:
      return viewer_key::kPageUp;
    case Qt::Key_Left:
      return viewer_key::kLeft;
    case Qt::Key_Right:
      return viewer_key::kRight;
    case Qt::Key_End:
      return viewer_key::kEnd;
    case Qt::Key_Down:
      return viewer_key::kDown;
    case Qt::Key_PageDown:
      return viewer_key::kPageDown;
    case Qt::Key_Insert:
      return viewer_key::kInsert;
    case Qt::Key_Delete:
      return viewer_key::kDelete;
    default:
      break;
  }
  // Qt numbers the function keys in sequence, so F3 becomes kF1 + 2. F12 was taken above and F11
  // has no code.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10) return viewer_key::kF1 + (qtKey - Qt::Key_F1);
  return std::nullopt;
}

}  // namespace

GraphViewerWindow::GraphViewerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      fontChooser_(ChooseFontWithDialog),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("TFormGraphPg"));
  setWindowTitle(QStringLiteral("Graph viewer"));
  // The widgets must exist before the filter below is installed, since eventFilter asks the
  // arithmetic and comments panels about every key press in this window.
  BuildWindow();
  resize(kWindowWidth, kWindowHeight);
  // Installed on the application, so keys are seen before whichever child has the focus handles
  // them.
  qApp->installEventFilter(this);
  // An application that quits while a view is open must get out of the nested loop, or ShowGraphs
  // would not return to its caller.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    closing_ = true;
    if (wait_ != nullptr) wait_->quit();
  });
}

GraphViewerWindow::~GraphViewerWindow() = default;

void GraphViewerWindow::SetServices(Services services) {
  services_ = std::move(services);
  // Without shared slots the window works on its own set, so the session has slots either way.
  session_.UseSlots(services_.slots != nullptr ? *services_.slots : ownSlots_);
  if (PointsTableWindow* table = services_.pointsTable) {
    connect(table, &PointsTableWindow::pointClicked, this, [this](int index) {
      // A clicked row means a point of the trace; when nothing is traced there is none to move.
      if (!Tracing()) return;
      session_.PickPoint(index);
      // PickPoint only informs the session. The wake code ends the wait in ReadKey, so that the
      // loop runs and Apply shows the new point.
      PostKey(viewer_key::kWake);
    });
    connect(table, &PointsTableWindow::viewerWanted, this, [this] {
      raise();
      activateWindow();
    });
  }
  // The pads call back through fontChooser_ at the time of use, so a chooser set later by
  // SetFontChooser reaches them as well.
  for (TextPadWindow* pad : {services_.titlePad, services_.commentsPad}) {
    if (pad != nullptr)
      pad->SetFontChooser(
          [this](const QFont& current, QWidget* parent) { return fontChooser_(current, parent); });
  }
}

void GraphViewerWindow::SetFontChooser(FontChooser chooser) {
  // An empty function brings back the standard dialog, which keeps fontChooser_ callable without a
  // check.
  fontChooser_ = chooser ? std::move(chooser) : FontChooser(ChooseFontWithDialog);
}

void GraphViewerWindow::ShowLanguage() {
  const Language language = CurrentLanguage();
  session_.SetLanguage(language);
  // Set before UpdateCaption, which builds the window title from title_.
  title_ = Q(GraphTitle(session_.GraphKind(), language));
  UpdateCaption();
  UpdateScaleCaptions();
  pointButton_->setToolTip(Q(SharedTextsOf(CurrentLanguage()).firstPoint));
}

// Creates the widgets and ties them to the loop. Some of the order is fixed: the comments panel
// needs the canvas its labels live on, and UpdateButtons at the end reaches the slot buttons and
// both steppers.
void GraphViewerWindow::BuildWindow() {
  auto* bar = new QMenuBar(this);
  BuildMenu(bar);
  canvas_ = new GraphCanvas(*this);
  xScale_ = new QLabel(this);
  xScale_->setObjectName(QStringLiteral("XScaleLabel"));
  yScale_ = new QLabel(this);
  yScale_->setObjectName(QStringLiteral("YScaleLabel"));
  auto* scales = new QHBoxLayout;
  scales->addWidget(xScale_);
  scales->addSpacing(30);
  scales->addWidget(yScale_);
  axes_ = new QLabel(this);
  axes_->setObjectName(QStringLiteral("AxisNamesLabel"));
  scales->addSpacing(30);
  scales->addWidget(axes_);
  scales->addStretch(1);
  metrics_ = new QLabel(this);
  metrics_->setObjectName(QStringLiteral("ResponseMetricsLabel"));

  auto* slotsRow = new QGridLayout;
  slotsRow->setVerticalSpacing(0);
  for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("SlotButton%1").arg(slot));
    button->setCheckable(true);
    // Qt treats auto-exclusive buttons with the same parent as one group, so checking a slot
    // unchecks the previous one. The family button is left out of the group and toggles by itself.
    button->setAutoExclusive(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, slot] { SelectSlot(slot); });
    auto* strip = new QFrame(this);
    strip->setFixedHeight(4);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, PaletteColour(SlotColour(slot)));
    strip->setPalette(palette);
    // Slots count from 1 and the array from 0; SlotButton makes the same shift when it looks a
    // button up.
    slotButtons_[static_cast<std::size_t>(slot - 1)] = button;
    slotsRow->addWidget(button, 0, slot - 1);
    slotsRow->addWidget(strip, 1, slot - 1);
  }
  familyButton_ = new QPushButton(this);
  familyButton_->setObjectName(QStringLiteral("FamilyButton"));
  familyButton_->setCheckable(true);
  familyButton_->setFocusPolicy(Qt::NoFocus);
  // Uses clicked, not toggled: Redraw calls setChecked on this button through UpdateFamilyButton,
  // and a toggled signal from there would lead back into Redraw.
  connect(familyButton_, &QPushButton::clicked, this, [this](bool on) {
    familyShown_ = on;
    Redraw();
  });
  slotsRow->addWidget(familyButton_, 0, CurveSlots::kCount);
  slotsRow->addWidget(NewFamilyStrip(this), 1, CurveSlots::kCount);

  // Makes a button that posts a key code, so a click takes the same way through the loop as the
  // key itself. It takes no focus, which leaves the keyboard where it was.
  auto post = [this](const QString& name, const QString& text, int code) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, code] { PostKey(code); });
    return button;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(post(QStringLiteral("EscBtn"), UiText::tr("&Esc"), viewer_key::kEscape));
  buttons->addWidget(post(QStringLiteral("DeleteBtn"), UiText::tr("&Delete"), viewer_key::kDelete));
  buttons->addWidget(
      post(QStringLiteral("MagnifierBtn"), QStringLiteral("&Magnifier"), viewer_key::kMagnifier));
  pointButton_ = post(QStringLiteral("PointBtn"), QStringLiteral("•"), viewer_key::kEnter);
  pointButton_->setToolTip(Q(SharedTextsOf(CurrentLanguage()).firstPoint));
  pointButton_->hide();
  buttons->addWidget(pointButton_);
  // The point stepper: right steps the crosshair up, left down.
  stepDown_ = new QToolButton(this);
  stepDown_->setObjectName(QStringLiteral("UpDown1Down"));
  stepDown_->setArrowType(Qt::LeftArrow);
  stepUp_ = new QToolButton(this);
  stepUp_->setObjectName(QStringLiteral("UpDown1Up"));
  stepUp_->setArrowType(Qt::RightArrow);
  for (QToolButton* b : {stepDown_, stepUp_}) {
    b->setFocusPolicy(Qt::NoFocus);
    // Holding the button down repeats the click, and so the step.
    b->setAutoRepeat(true);
    buttons->addWidget(b);
  }
  connect(stepDown_, &QToolButton::clicked, this, [this] { PostKey(viewer_key::kDown); });
  connect(stepUp_, &QToolButton::clicked, this, [this] { PostKey(viewer_key::kUp); });
  auto* points = new QPushButton(UiText::tr("&Points"), this);
  points->setObjectName(QStringLiteral("PointsBtn"));
  points->setFocusPolicy(Qt::NoFocus);
  connect(points, &QPushButton::clicked, this, [this] {
    if (services_.pointsTable == nullptr) return;
    // Filled before it is shown, so that it opens with the current slot and not with what it held
    // last.
    RefillTable();
    services_.pointsTable->show();
    services_.pointsTable->raise();
  });
  buttons->addWidget(points);
  arithmeticButton_ = new QPushButton(UiText::tr("&Arithmetic"), this);
  arithmeticButton_->setObjectName(QStringLiteral("ArithmeticBtn"));
  arithmeticButton_->setCheckable(true);
  arithmeticButton_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(arithmeticButton_);
  commentsButton_ = new QPushButton(QStringLiteral("&Comments"), this);
  commentsButton_->setObjectName(QStringLiteral("CommentsSpBtn"));
  commentsButton_->setCheckable(true);
  commentsButton_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(commentsButton_);
  buttons->addStretch(1);

  arithmetic_ = new ArithmeticPanel(this);
  arithmetic_->hide();
  // The button's checked state is what decides visibility, so Alt+A and a click give the same
  // result.
  connect(arithmeticButton_, &QPushButton::toggled, arithmetic_, &QWidget::setVisible);
  connect(arithmetic_, &ArithmeticPanel::solveRequested, this, [this] {
    // A running trace ends first; the loop then combines.
    session_.AskCombine(arithmetic_->FirstSlot(), arithmetic_->Operation(),
                        arithmetic_->SecondSlot());
    // AskCombine leaves the request with the session; the wake code makes the loop return from its
    // wait and deal with it.
    PostKey(viewer_key::kWake);
  });

  // The labels become children of the canvas, while the panel itself is a child of this window.
  comments_ = new GraphComments(*canvas_, this);
  comments_->hide();
  comments_->SetFontChooser([this](const QFont& current) { return fontChooser_(current, this); });
  connect(commentsButton_, &QPushButton::toggled, comments_, &QWidget::setVisible);
  connect(comments_, &GraphComments::labelPressed, this,
          [this] { commentsButton_->setChecked(true); });
  connect(comments_, &GraphComments::titleRequested, this, [this] { ShowPad(services_.titlePad); });
  connect(comments_, &GraphComments::mainCommentsRequested, this,
          [this] { ShowPad(services_.commentsPad); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(3);
  layout->setMenuBar(bar);
  layout->addWidget(canvas_, 1);
  layout->addLayout(scales);
  layout->addWidget(metrics_);
  layout->addLayout(slotsRow);
  layout->addLayout(buttons);
  layout->addWidget(arithmetic_);
  layout->addWidget(comments_);
  UpdateButtons();
}

void GraphViewerWindow::BuildMenu(QMenuBar* bar) {
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  // The object name given here is what MenuAction searches for.
  auto add = [this](QMenu* menu, const QString& name, const QString& text, auto slot) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // Open and save are reached by Enter; their items stay hidden.
  add(file, QStringLiteral("Open1"), QStringLiteral("&Open..."), [this] {
    OpenPoints();
  })->setVisible(false);
  add(file, QStringLiteral("Save1"), QStringLiteral("&Save"), [this] {
    Save();
  })->setVisible(false);
  add(file, QStringLiteral("SaveAs1"), QStringLiteral("Save &As..."), [this] {
    SaveAs();
  })->setVisible(false);
  add(file, QStringLiteral("ExportPng1"), UiText::tr("Export picture as P&NG..."), [this] {
    ExportWithDialog(QStringLiteral("PNG images (*.png)"), QStringLiteral("png"),
                     &GraphViewerWindow::ExportPng);
  });
  add(file, QStringLiteral("ExportSvg1"), UiText::tr("Export picture as S&VG..."), [this] {
    ExportWithDialog(QStringLiteral("SVG images (*.svg)"), QStringLiteral("svg"),
                     &GraphViewerWindow::ExportSvg);
  });
  add(file, QStringLiteral("ExportCsv1"), UiText::tr("Export curve as &CSV..."), [this] {
    ExportWithDialog(QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"),
                     &GraphViewerWindow::ExportCsv);
  });
  file->addSeparator();
  add(file, QStringLiteral("PrintPreview1"), QStringLiteral("Print Pre&view..."),
      [this] { PrintPreview(); });
  add(file, QStringLiteral("Print1"), QStringLiteral("&Print..."), [this] { Print(); });
  add(file, QStringLiteral("PrintPdf1"), UiText::tr("Print to P&DF..."), [this] {
    ExportWithDialog(QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"),
                     &GraphViewerWindow::PrintToPdf);
  });
  add(file, QStringLiteral("PrinterSetup1"), UiText::tr("P&rint Setup..."),
      [this] { PrinterSetup(); });
  file->addSeparator();
  add(file, QStringLiteral("Exit1"), QStringLiteral("E&xit"),
      [this] { PostKey(viewer_key::kEscape); });

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  unwrapped_ = view->addAction(UiText::tr("Unwrapped phase"));
  unwrapped_->setObjectName(QStringLiteral("UnwrappedPhase1"));
  unwrapped_->setCheckable(true);
  // Stays disabled until ShowGraphs opens a graph of the phase kind.
  unwrapped_->setEnabled(false);
  connect(unwrapped_, &QAction::toggled, this, [this] {
    // The slots change first; the buttons and the picture are then brought in line with them.
    ShowUnwrappedPhase();
    UpdateButtons();
    Redraw();
  });
  // Off by default: the scale factors are how the graphs have always been read.
  trueValues_ = view->addAction(QStringLiteral("True values on axes"));
  trueValues_->setObjectName(QStringLiteral("TrueAxisValues1"));
  trueValues_->setCheckable(true);
  connect(trueValues_, &QAction::toggled, this, [this] { Redraw(); });
}

// Brings the slots in line with the menu item and can be called repeatedly: unwrappedSlot_ holds
// the slot of the added curve, or 0 when there is none. The curve is wanted when the item is
// checked, the graph is of the phase kind and slot 1 has a curve to unwrap.
void GraphViewerWindow::ShowUnwrappedPhase() {
  CurveSlots& slots = MutableSlots();
  const bool wanted =
      unwrapped_->isChecked() && session_.GraphKind() == kPhaseGraphKind && slots.Filled(1);
  if (!wanted) {
    // The slot is cleared only if it still holds a curve of that name; a file or a result of the
    // arithmetic may have taken its place meanwhile.
    if (unwrappedSlot_ != 0 && slots.Filled(unwrappedSlot_) &&
        slots.At(unwrappedSlot_).name == kUnwrappedPhaseName)
      slots.Clear(unwrappedSlot_);
    unwrappedSlot_ = 0;
    return;
  }
  // The curve is there already, and a second call must not add another.
  if (unwrappedSlot_ != 0) return;
  // Beside the wrapped curve when slot 2 is free, else in the last free slot.
  const int slot = slots.Filled(2) ? slots.FreeSlot() : 2;
  // No slot is free: the item stays checked and no curve is added.
  if (slot == 0) return;
  slots.Fill(slot, UnwrappedPhaseCurve(slots.At(1)));
  unwrappedSlot_ = slot;
}

void GraphViewerWindow::SetFamily(CurveFamily family) {
  family_ = std::move(family);
  // A new family is shown at once, even if the previous one had been switched off.
  familyShown_ = true;
  Redraw();
}

void GraphViewerWindow::UpdateFamilyButton() {
  // The button follows the state and does not change it: it is disabled without a family, and
  // otherwise its text gives the parameter and the number of curves, as in "K (5)".
  familyButton_->setEnabled(!family_.Empty());
  familyButton_->setChecked(FamilyShown());
  familyButton_->setText(family_.Empty() ? QStringLiteral("Family")
                                         : UiText::tr("Family: %1 (%2)")
                                               .arg(QString::fromStdString(family_.parameter))
                                               .arg(family_.curves.size()));
}

void GraphViewerWindow::PaintFamilyOver(QPainter& painter, GraphInk ink) const {
  // familyCurves_ holds pixels computed by the last Redraw and is empty when the family is hidden
  // or the graph is not drawn.
  if (familyCurves_.empty()) return;
  PaintFamily(painter, familyCurves_, LegendOf(family_), picture_.scale.frame, ink);
}

QPushButton* GraphViewerWindow::SlotButton(int slot) const {
  // A number outside the slots gives null instead of an index beyond the array.
  if (slot < 1 || slot > CurveSlots::kCount) return nullptr;
  return slotButtons_[static_cast<std::size_t>(slot - 1)];
}

QAction* GraphViewerWindow::MenuAction(const QString& name) const {
  return findChild<QAction*>(name);
}

// ---- The loop ------------------------------------------------------------------------------

void GraphViewerWindow::PostKey(int code, bool character) {
  // A typed character does not push out a code that is still waiting, but any other code replaces
  // what is there: with Escape pending an "a" is dropped, and with "a" pending an Escape takes
  // over.
  if (character && pending_ != 0) return;
  pending_ = code;
  // When no loop waits, the code stays in pending_ and the next ReadKey returns it without
  // blocking.
  if (wait_ != nullptr) wait_->quit();
}

int GraphViewerWindow::ReadKey() {
  // Waits until there is a code, a close or no view left. The conditions are tested again after
  // each wake, since quit() is also used to announce that something else has changed.
  while (pending_ == 0 && !closing_ && session_.Running()) {
    // Compared after the signal below, whose receivers may open a whole request and finish it
    // before returning here.
    const int requests = requests_;
    Q_EMIT keyAwaited();
    // A receiver may have posted a key or closed the window directly. No loop was waiting then, so
    // starting one now would miss it.
    if (pending_ != 0 || closing_) break;
    // A request that came and went meanwhile leaves this one to wait afresh.
    if (requests != requests_) continue;
    // A second request can reach the window while this one waits (a double click on another
    // observer); its loop runs inside this one, so this one must be waiting again afterwards.
    QEventLoop loop;
    // The outer loop's pointer is kept on the stack. While this loop runs, quit() reaches it;
    // afterwards wait_ names the outer one again, or null.
    QEventLoop* outer = std::exchange(wait_, &loop);
    loop.exec();
    wait_ = outer;
  }
  // Zero stands for no key; RunLoop looks at closing_ before it uses the result.
  if (closing_) return 0;
  // Taking the code also clears it, so each one is handled once.
  return std::exchange(pending_, 0);
}

int GraphViewerWindow::ShowGraphs(const GraphRequest& request) {
  // Lets a ReadKey further out notice that a request came in while it was sending its signal.
  ++requests_;
  // A leftover close is forgotten when no view is running. During a running view it must stay,
  // because the outer loops still have to see it.
  if (!session_.Running()) closing_ = false;
  session_.Show(request);
  // Read after Show, so it is the depth of the view just opened; RunLoop uses it to tell when that
  // view has ended.
  const int depth = session_.Depth();
  // The slot from an earlier view is forgotten, not cleared, so the call below decides afresh for
  // this graph.
  unwrappedSlot_ = 0;
  unwrapped_->setEnabled(session_.GraphKind() == kPhaseGraphKind);
  ShowUnwrappedPhase();
  session_.SetLanguage(CurrentLanguage());
  title_ = Q(GraphTitle(session_.GraphKind(), CurrentLanguage()));
  // Keys left from before the view opened must not act on it.
  pending_ = 0;
  UpdateCaption();
  UpdateButtons();
  UpdatePointButton();
  Redraw();
  show();
  raise();
  activateWindow();
  const int code = RunLoop(depth);
  // Only when no view is left are the table, the comments and the window put away. A request
  // inside another one leaves them for the outer view.
  if (!session_.Running()) {
    if (services_.pointsTable != nullptr) services_.pointsTable->hide();
    CloseComments();
    hide();
    closing_ = false;
  }
  // The request this one interrupted, if any, reads what came meanwhile: a key, a close, or the
  // end of every view.
  if (wait_ != nullptr) wait_->quit();
  return ExitVirtualKey(code);
}

// The window stays modal by a loop of its own: it only reads keys and hands them to the session
// until the view it opened has ended.
int GraphViewerWindow::RunLoop(int depth) {
  // A loop begun at depth 1 keeps running while a view of depth 2 lies over it, and ends once the
  // depth falls to 0.
  while (session_.Depth() >= depth) {
    const int code = ReadKey();
    if (closing_) {
      // The session is closed here and the key is dropped. closing_ stays set, so that loops
      // further out leave as well.
      Apply(session_.Close());
      return viewer_key::kEscape;
    }
    // A request inside this one may have ended this one's view too.
    if (session_.Depth() < depth) break;
    // The session decides what the key means; this window only carries out the reaction it
    // returns.
    Apply(session_.Press(code));
  }
  return closing_ ? viewer_key::kEscape : session_.ExitCode();
}

// Carries out what the session asks for after a key. Messages and file dialogs come first, because
// they can change the slots that the buttons, the picture and the table then show.
void GraphViewerWindow::Apply(const ViewerReaction& reaction) {
  if (!reaction.message.empty() && services_.ui != nullptr) services_.ui->InfoBox(reaction.message);
  if (reaction.openOrSave) EnterKey();
  if (reaction.newView) {
    // A magnified stretch starts with no key waiting, as a fresh view does.
    pending_ = 0;
    show();
    raise();
    activateWindow();
  }
  UpdatePointButton();
  // Redraw refills the table itself, so a change of selection refills it separately only when
  // nothing is redrawn.
  if (reaction.redraw || reaction.selection) UpdateButtons();
  if (reaction.redraw) {
    Redraw();
  } else if (reaction.selection) {
    RefillTable();
  }
  // The figures depend on whether a trace is running and on which slot, and both may just have
  // changed without a new layout.
  if (reaction.crosshair || reaction.selection) UpdateResponseMetrics();
  if (reaction.crosshair) {
    if (reaction.selectPoint && services_.pointsTable != nullptr)
      if (const std::optional<int> index = session_.TraceIndex())
        services_.pointsTable->SelectPoint(*index);
    // The crosshair is worked out anew in every paint event, so a repaint is enough to move it.
    canvas_->update();
  }
}

void GraphViewerWindow::UpdatePointButton() {
  // The point button gives the magnifier's marks; its hint tells which one is next.
  pointButton_->setVisible(session_.Marking());
  const SharedTexts& texts = SharedTextsOf(CurrentLanguage());
  pointButton_->setToolTip(
      Q(session_.Marking() && session_.Marks() == 1 ? texts.secondPoint : texts.firstPoint));
}

void GraphViewerWindow::SelectSlot(int slot) {
  // The Escape is only posted and is read later by the loop, while the slot below is selected at
  // once.
  if (Tracing()) PostKey(viewer_key::kEscape);
  MutableSlots().Select(slot);
  UpdateButtons();
  RefillTable();
}

// ---- Points files --------------------------------------------------------------------------

void GraphViewerWindow::EnterKey() {
  // One key serves both ways: a filled slot is saved, an empty one is loaded.
  if (Slots().Filled(Slots().Current())) {
    SaveAs();
  } else {
    OpenPoints();
  }
}

const QStringList& GraphViewerWindow::PointsFilters() {
  static const QStringList filters = {QStringLiteral("pnt files (*.pnt)"),
                                      QStringLiteral("all files (*)")};
  return filters;
}

std::optional<QString> GraphViewerWindow::ChooseFile(bool save, const QStringList& filters,
                                                     const QString& suffix) {
  const FileRequest request{services_.pointsFolder, QString(), filters, suffix};
  std::optional<QString> name =
      save ? services_.dialogs->Save(request) : services_.dialogs->Open(request);
  // Every file dialog of the viewer starts where the last one was left.
  if (name) services_.pointsFolder = QFileInfo(*name).absolutePath();
  return name;
}

void GraphViewerWindow::OpenPoints() {
  if (services_.dialogs == nullptr) return;
  const std::optional<QString> name = ChooseFile(false, PointsFilters(), QStringLiteral("pnt"));
  if (!name) return;
  const std::filesystem::path path = name->toStdString();
  // A name without a points extension is dropped silently, which can happen through the "all
  // files" filter.
  if (!HasPointsExtension(path)) return;
  pointsFile_ = *name;
  try {
    PointsReadResult read = ReadPointsFile(path);
    // A read error is reported with its message. Any other outcome that is not a loaded curve
    // leaves without one, and in both cases the slot keeps its curve.
    if (read.outcome == PointsReadResult::Outcome::kReadError) {
      if (services_.ui != nullptr) services_.ui->ErrorBox(read.message);
      return;
    }
    if (read.outcome != PointsReadResult::Outcome::kLoaded) return;
    // The curve goes into the current slot, which may be filled when opening is started from the
    // menu action; its old curve is then replaced.
    MutableSlots().Fill(Slots().Current(), std::move(read.curve));
  } catch (const std::exception& e) {
    if (services_.ui != nullptr) services_.ui->ErrorBox(e.what());
    return;
  }
  UpdateCaption();
  UpdateButtons();
  Redraw();
}

void GraphViewerWindow::Save() {
  // No file has been named yet, so the user is asked for one.
  if (pointsFile_.isEmpty()) {
    SaveAs();
  } else {
    WritePoints(pointsFile_);
  }
}

void GraphViewerWindow::SaveAs() {
  // The slot is checked before the dialog opens, so nobody chooses a name for an empty slot.
  if (services_.dialogs == nullptr || !Slots().Filled(Slots().Current())) return;
  const std::optional<QString> name = ChooseFile(true, PointsFilters(), QStringLiteral("pnt"));
  if (!name) return;
  pointsFile_ = *name;
  WritePoints(pointsFile_);
}

void GraphViewerWindow::WritePoints(const QString& path) {
  if (!Slots().Filled(Slots().Current())) return;
  // Without a service to ask, the step counts as fixed.
  const bool variable = services_.variableStep ? services_.variableStep() : false;
  try {
    WritePointsFile(path.toStdString(), Slots().At(Slots().Current()), title_.toStdString(),
                    variable);
  } catch (const std::exception& e) {
    if (services_.ui != nullptr) services_.ui->ErrorBox(e.what());
  }
}

// ---- Drawing -------------------------------------------------------------------------------

QSize GraphViewerWindow::PictureSize() const {
  return canvas_->size();
}

// To be called after any change of slots, options or size. It first lays out the graph, then
// derives from it everything else that depends on the scale: the family's pixels, the captions and
// the crosshair's place.
void GraphViewerWindow::Redraw() {
  const QSize size = PictureSize();
  const std::span<const Curve> family =
      FamilyShown() ? std::span<const Curve>(family_.curves) : std::span<const Curve>();
  picture_ =
      LayoutGraph(Slots(), size.width(), size.height(), session_.GraphKind(), session_.Crosses(),
                  trueValues_ != nullptr && trueValues_->isChecked(), family);
  // Uses the scale computed just above, so it cannot come first. An undrawn graph has no usable
  // scale and gives an empty list, which PaintFamilyOver takes as nothing to paint.
  familyCurves_ = picture_.drawn && FamilyShown() ? LayoutFamily(family_, picture_.scale)
                                                  : std::vector<FamilyDrawing>();
  UpdateFamilyButton();
  UpdateScaleCaptions();
  canvas_->update();
  RefillTable();
}

void GraphViewerWindow::UpdateScaleCaptions() {
  const SharedTexts& texts = SharedTextsOf(CurrentLanguage());
  const QString xUnit = QString::fromStdString(picture_.xUnitText);
  const QString yUnit = QString::fromStdString(picture_.yUnitText);
  // With true values on the axes there is no factor to state, so both captions are empty, and so
  // they are in exports, which read these labels.
  const bool scaled = picture_.drawn && !picture_.trueValues;
  xScale_->setText(scaled ? Q(texts.scaleX) + xUnit : QString());
  yScale_->setText(scaled ? Q(texts.scaleY) + yUnit : QString());
  const AxisNames names = GraphAxisNames(session_.GraphKind());
  axes_->setText(picture_.drawn && !names.x.empty()
                     ? QStringLiteral("X: %1    Y: %2").arg(Q(names.x), Q(names.y))
                     : QString());
  UpdateResponseMetrics();
}

void GraphViewerWindow::UpdateResponseMetrics() {
  // A step response's figures, read off the traced curve of a time graph.
  std::optional<ResponseMetrics> m;
  // The figures need a drawn graph, a running trace, the transient kind and a filled slot;
  // otherwise the label is emptied, so old figures do not stay beside another graph.
  if (picture_.drawn && Tracing() &&
      session_.GraphKind() == TimeCharacteristicBlock::kTransientGraph &&
      Slots().Filled(Slots().Current()))
    m = MeasureResponse(Slots().At(Slots().Current()));
  metrics_->setText(m ? QString::fromStdString(DescribeResponse(*m)) : QString());
}

void GraphViewerWindow::UpdateCaption() {
  setWindowTitle(Q(SharedTextsOf(CurrentLanguage()).graphViewerTitle) + QStringLiteral(": ") +
                 title_);
}

void GraphViewerWindow::ShowPad(TextPadWindow* pad) {
  if (pad == nullptr) return;
  pad->show();
  pad->raise();
  pad->activateWindow();
}

void GraphViewerWindow::CloseComments() {
  // The labels belong to one showing of the window; the next one starts without them.
  comments_->DeleteAll();
  for (TextPadWindow* pad : {services_.titlePad, services_.commentsPad}) {
    if (pad != nullptr) pad->close();
  }
}

void GraphViewerWindow::UpdateButtons() {
  for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
    QPushButton* button = SlotButton(slot);
    // Observer curves start with a tab; a button shows the name without it.
    // An empty slot's "Пусто" is a translation source; a curve's name is shown as it is.
    SetUiText(button, QString::fromStdString(Slots().ButtonText(slot)).trimmed());
    button->setChecked(slot == Slots().Current());
  }
  // Stepping needs a curve in the current slot, so both arrows are disabled for an empty one.
  const bool named = Slots().Filled(Slots().Current());
  stepDown_->setEnabled(named);
  stepUp_->setEnabled(named);
}

void GraphViewerWindow::RefillTable() {
  if (services_.pointsTable == nullptr) return;
  const int current = Slots().Current();
  // An empty slot passes null, so the table does not keep the rows of the slot shown before.
  services_.pointsTable->Fill(Slots().Filled(current) ? &Slots().At(current) : nullptr);
}

std::optional<GraphCrosshair> GraphViewerWindow::Crosshair() const {
  const auto point = session_.TracedPoint();
  // Nothing is traced, or there is no scale to place the point with.
  if (!point || !picture_.drawn) return std::nullopt;
  const auto [x, y] = *point;
  // The pixel is computed from the current scale at each call, so the crosshair stays on its point
  // after a resize.
  return GraphCrosshair{picture_.scale.ToPixel(x, y), TraceReadout(x), TraceReadout(y)};
}

// Repeats the paint steps of the canvas in the same order, so the PNG has the crosshair that the
// screen shows. The comment labels are separate child widgets and are not in it.
QImage GraphViewerWindow::ScreenImage() const {
  const QSize size = PictureSize();
  QImage image = RenderGraph(picture_, size.width(), size.height());
  QPainter painter(&image);
  PaintFamilyOver(painter);
  if (const auto cross = Crosshair()) PaintCrosshair(painter, picture_.scale.frame, *cross);
  // Ends the painting before the image is handed out, as an image should not be copied while a
  // painter is active on it.
  painter.end();
  return image;
}

PrintedText GraphViewerWindow::PadText(const TextPadWindow* pad) {
  return pad != nullptr ? PrintedText{pad->Text(), pad->TextFont()} : PrintedText{};
}

std::vector<PrintedLabel> GraphViewerWindow::PrintedLabels() const {
  // The comment labels stand on the picture, which lies under the title's band.
  std::vector<PrintedLabel> labels = comments_->Printed();
  for (PrintedLabel& label : labels)
    label.at.ry() += kCaptionBand;
  return labels;
}

QImage GraphViewerWindow::PrintImage() const {
  const QSize size = PictureSize();
  QImage graph = RenderGraph(picture_, size.width(), size.height());
  {
    // The inner block ends the painter before the image is read below. No crosshair is added, so a
    // running trace does not show in print.
    QPainter painter(&graph);
    PaintFamilyOver(painter);
  }
  return ComposePrintedGraph(WithCaptions(graph, Captions()), PadText(services_.titlePad),
                             PadText(services_.commentsPad), PrintedLabels());
}

// Gives the page in two forms: an image in screen colours and a paint function that draws it in
// paper ink. The function holds copies of the layout, texts, labels and family, so it can run
// after the viewer has moved on to other curves.
Printout GraphViewerWindow::PagePrintout() const {
  const QSize size = PictureSize();
  const QSize picture(size.width(), size.height() + 2 * kCaptionBand);
  const PrintedText title = PadText(services_.titlePad);
  const PrintedText comments = PadText(services_.commentsPad);
  Printout printout;
  printout.image = PrintImage();
  printout.size = PrintedGraphSize(picture, title, comments);
  // The page keeps what it shows now, whatever the viewer does later.
  printout.paint = [graph = picture_, captions = Captions(), size, picture, title, comments,
                    labels = PrintedLabels(), family = familyCurves_,
                    legend = LegendOf(family_)](QPainter& painter) {
    PaintPrintedGraph(
        painter, picture,
        [&](QPainter& p) {
          // The captions take coordinates of the whole page, so they are painted first; the shift
          // then puts the graph and its family under the upper band.
          PaintCaptions(p, captions, size.width(), size.height(), GraphInk::kPaper);
          p.translate(0, kCaptionBand);
          PaintGraph(p, graph, size.width(), size.height(), GraphInk::kPaper);
          PaintFamily(p, family, legend, graph.scale.frame, GraphInk::kPaper);
        },
        title, comments, labels);
  };
  return printout;
}

// ---- Printing and exports ------------------------------------------------------------------

bool GraphViewerWindow::PrintToPdf(const QString& path) const {
  // The writer fills the scratch path it is given and reports whether it succeeded; the exports
  // for PNG, SVG and CSV work the same way.
  return WriteReplacing(path, [this](const QString& scratch) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch);
    return PrintPictureOn(printer, PagePrintout());
  });
}

GraphCaptions GraphViewerWindow::Captions() const {
  // Read from the labels on the screen, so the captions follow the language and the axis option as
  // last shown.
  return {title_.trimmed(), xScale_->text() + QStringLiteral("      ") + yScale_->text()};
}

bool GraphViewerWindow::ExportPng(const QString& path) const {
  return WriteReplacing(path, [this](const QString& scratch) {
    return WithCaptions(ScreenImage(), Captions()).save(scratch, "PNG");
  });
}

bool GraphViewerWindow::ExportSvg(const QString& path) const {
  return WriteReplacing(path, [this](const QString& scratch) {
    const QSize size = PictureSize();
    QSvgGenerator svg;
    svg.setFileName(scratch);
    const QSize page(size.width(), size.height() + 2 * kCaptionBand);
    svg.setSize(page);
    svg.setViewBox(QRect(QPoint(0, 0), page));
    svg.setTitle(title_.trimmed());
    QPainter painter;
    // begin() fails when the file cannot be opened, and the export then reports failure without
    // painting.
    if (!painter.begin(&svg)) return false;
    PaintCaptions(painter, Captions(), size.width(), size.height());
    // The captions above used page coordinates; everything after this stands one band lower. The
    // crosshair is left out of the SVG.
    painter.translate(0, kCaptionBand);
    PaintGraph(painter, picture_, size.width(), size.height());
    PaintFamilyOver(painter);
    return painter.end();
  });
}

bool GraphViewerWindow::ExportCsv(const QString& path) const {
  // An empty slot has no rows to write, so the export fails before any file is touched.
  if (!Slots().Filled(Slots().Current())) return false;
  return WriteReplacing(path, [this](const QString& scratch) {
    QFile file(scratch);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "X,Y\n";
    const Curve& curve = Slots().At(Slots().Current());
    for (std::size_t i = 0; i < curve.Size(); ++i)
      out << QString::number(curve.x[i], 'g', 17) << ',' << QString::number(curve.y[i], 'g', 17)
          << '\n';
    // QTextStream buffers its output, so it must be flushed before the error is read; otherwise a
    // failed write, on a full disk for example, would go unnoticed.
    out.flush();
    return file.error() == QFileDevice::NoError;
  });
}

void GraphViewerWindow::ExportWithDialog(const QString& filter, const QString& suffix,
                                         bool (GraphViewerWindow::*exporter)(const QString&)
                                             const) {
  // Shared by the exports: they differ in filter, suffix and the member function that does the
  // writing.
  if (services_.dialogs == nullptr) return;
  const std::optional<QString> name = ChooseFile(true, {filter}, suffix);
  if (!name) return;
  // The exporter runs whether or not there is a message service; without one a failure stays
  // silent.
  if (!(this->*exporter)(*name) && services_.ui != nullptr)
    services_.ui->ErrorBox("Could not write " + name->toStdString());
}

void GraphViewerWindow::PrintPreview() {
  if (services_.preview == nullptr) return;
  services_.preview->SetPicture(PagePrintout());
  ExecOver(*services_.preview, this);
  // Replaces the printout once the preview has been closed, so its images and curves are not held
  // until the next one.
  services_.preview->SetPicture(QImage());
}

void GraphViewerWindow::Print() {
  // Works on the same printer object as PrinterSetup, so the page settings made there apply here.
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintPictureOn(*printer_, PagePrintout());
}

void GraphViewerWindow::PrinterSetup() {
  QPageSetupDialog dialog(printer_.get(), this);
  dialog.exec();
}

// ---- Window events -------------------------------------------------------------------------

void GraphViewerWindow::closeEvent(QCloseEvent* event) {
  // Inside the loop a close only asks the loop to end; the loop then hides the window.
  if (session_.Running()) {
    // A second close during the same wait has nothing more to ask for.
    if (!closing_) {
      closing_ = true;
      if (wait_ != nullptr) wait_->quit();
    }
    // Accepting the close would hide the window while ShowGraphs is still running; that function
    // hides it after its loop has ended.
    event->ignore();
    return;
  }
  // No view is running, so no loop will tidy up and it is done here.
  if (services_.pointsTable != nullptr) services_.pointsTable->hide();
  CloseComments();
  QWidget::closeEvent(event);
}

void GraphViewerWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout is in pixels of the canvas, so a new size needs a new layout and not just a
  // repaint.
  Redraw();
}

bool GraphViewerWindow::eventFilter(QObject* watched, QEvent* event) {
  // This filter sees events of the whole application; returning false lets them go on to their
  // receivers.
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys for other windows, such as the points table or the text pads, are left to them.
  if (widget == nullptr || widget->window() != this) return false;
  // Keys typed into the selectors or the comment edit box are theirs, not the viewer's.
  if (arithmetic_->SelectorFocused() || comments_->TakesKeys(widget)) return false;
  // True swallows the key, so that Tab, the arrows and Enter do not also move the focus or press a
  // button.
  return KeyFromEvent(*static_cast<QKeyEvent*>(event));
}

bool GraphViewerWindow::KeyFromEvent(const QKeyEvent& key) {
  // The Alt combinations are tested before the plain codes and characters.
  if ((key.modifiers() & Qt::AltModifier) != 0 && key.key() == Qt::Key_A) {
    arithmeticButton_->toggle();
    return true;
  }
  if ((key.modifiers() & Qt::AltModifier) != 0 && key.key() == Qt::Key_C) {
    commentsButton_->toggle();
    return true;
  }
  if (const std::optional<int> code = CodeOfKey(key.key())) {
    PostKey(*code);
    return true;
  }
  const QString text = key.text();
  // Accepts one character above the space and below 0x80. With Alt or Ctrl held the key is let
  // through, so menu mnemonics and shortcuts still work.
  if (text.size() == 1 && text.at(0).unicode() > ' ' && text.at(0).unicode() < 0x80 &&
      (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0) {
    // The character's own code is posted and marked as a character, so PostKey drops it if another
    // code is waiting.
    PostKey(text.at(0).unicode(), true);
    return true;
  }
  return false;
}

}  // namespace zarvex::app
