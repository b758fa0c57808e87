/*
 * Carries out the logic's screen requests with Qt widgets. Messages and questions go to the
 * prompts, drawing goes to the scheme view, and larger dialogs go to callbacks that may be unset.
 * Attach supplies the status line, view and main window; before it, drawing requests and status
 * texts are dropped and progress appears in a dialog of its own. Keys arrive through the shared
 * PendingKey, which the polling and waiting calls empty while they let events run.
 */
#include "app/port/qt_ui.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QProgressDialog>

#include "app/dialogs/regime_areas_dialog.h"
#include "app/editor/scheme_view.h"
#include "app/lang/ui_text.h"
#include "app/main/status_line.h"
#include "app/port/pending_key.h"
#include "app/port/prompts.h"
#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

// Plain conversion, for text that must not go through CoreText.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

constexpr int kProgressSteps = 1000;

}  // namespace

QtUi::QtUi(Prompts& prompts, PendingKey& keys) : prompts_(prompts), keys_(keys) {}

QtUi::~QtUi() = default;

// Only the addresses are kept, so all three objects must outlive their use here.
void QtUi::Attach(StatusLine& status, SchemeView& view, QWidget& window) {
  status_ = &status;
  view_ = &view;
  window_ = &window;
}

void QtUi::ErrorBox(const std::string& text) {
  prompts_.Message(QMessageBox::Critical, UiText::tr("Ошибка"), CoreText(text));
}

void QtUi::InfoBox(const std::string& text) {
  prompts_.Message(QMessageBox::Information, UiText::tr("Сообщение"), CoreText(text));
}

bool QtUi::Confirm(const std::string& text, const std::string& caption) {
  const QString title = caption.empty() ? UiText::tr("Confirm") : CoreText(caption);
  return prompts_.Ask(QMessageBox::Question, title, CoreText(text),
                      QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void QtUi::ShowStatus(const std::string& text) {
  if (status_ != nullptr) status_->ShowStatus(CoreText(text));
}

std::optional<int> QtUi::PollKey() {
  // The key handler can run only while events are processed, so this must come before the key is
  // taken.
  QCoreApplication::processEvents();
  return keys_.Take();
}

int QtUi::WaitKey() {
  // A key that is already pending is returned at once; its signal has passed, and a loop started
  // now would wait for another one.
  if (!keys_.IsSet()) {
    QEventLoop loop;
    // The connections end with the local loop, so later keys cannot reach it.
    QObject::connect(&keys_, &PendingKey::keySet, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                     &QEventLoop::quit);
    loop.exec();
  }
  // A wait ended by the program's end counts as Esc, so the waiting work stops.
  return keys_.Take().value_or(key::kEscape);
}

void QtUi::ProcessEvents() {
  QCoreApplication::processEvents();
}

void QtUi::Progress(double fraction, const std::string& text) {
  // A run reports in the status bar, where it does not cover the scheme it animates.
  if (status_ != nullptr) {
    // A negative fraction ends the run and clears the text. Otherwise the percentage is cut, not
    // rounded: 0.256 shows as 25 %.
    status_->SetInfo(fraction < 0 ? QString()
                                  : QStringLiteral("%1 %  t = %2")
                                        .arg(static_cast<int>(fraction * 100))
                                        .arg(Q(text).trimmed()));
    return;
  }
  if (fraction < 0) {
    progress_.reset();
    return;
  }
  // The dialog is created at the first report and kept until a negative fraction removes it. It
  // has no cancel button, and a minimum duration of 0 lets it show without the usual delay.
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(window_);
    progress_->setWindowTitle(UiText::tr("Progress"));
    progress_->setRange(0, kProgressSteps);
    progress_->setCancelButton(nullptr);
    progress_->setMinimumDuration(0);
  }
  progress_->setLabelText(CoreText(text));
  // The bar counts in thousandths, so a fraction of 0.5 sets it to 500.
  progress_->setValue(static_cast<int>(fraction * kProgressSteps));
}

bool QtUi::AskParameters(ParameterRequest& request) {
  if (windows_.askParameters) return windows_.askParameters(request);
  ShowStatus("The parameter dialog is not available yet");
  return false;
}

bool QtUi::EditRegimeAreas(RegimeAreasRequest& request) {
  RegimeAreasDialog dialog(request, window_);
  return dialog.Edit(request);
}

// Returns the code stored with the chosen menu item. Dismissing the menu gives kNothingChosen, and
// so does a call with menuShown true, which opens no menu and only lets pending events run.
int QtUi::AskCriterion(bool menuShown) {
  constexpr int kNothingChosen = 27;
  constexpr QPoint kMenuOffset(30, 70);
  int answer = kNothingChosen;
  if (!menuShown) {
    QMenu menu(window_);
    menu.setObjectName(QStringLiteral("PopupMenuOptim"));
    const std::pair<const char*, int> items[] = {
        {QT_TRANSLATE_NOOP("ZARVEX", "Integral(e^2)"), 40},
        {QT_TRANSLATE_NOOP("ZARVEX", "Int(e^2+tau^2*(de/dt)^2)"), 41},
        {QT_TRANSLATE_NOOP("ZARVEX", "Maximum"), 42},
        {QT_TRANSLATE_NOOP("ZARVEX", "T1max(c)"), 44},
        {QT_TRANSLATE_NOOP("ZARVEX", "Integral(x^2)"), 45}};
    for (const auto& [caption, code] : items)
      menu.addAction(UiText::tr(caption))->setData(code);
    const QPoint at =
        window_ != nullptr ? window_->geometry().topLeft() + kMenuOffset : kMenuOffset;
    if (const QAction* chosen = menu.exec(at)) answer = chosen->data().toInt();
  }
  QCoreApplication::processEvents();
  return answer;
}

void QtUi::OpenOptimisation(int criterionBlock) {
  if (windows_.openOptimisation) {
    windows_.openOptimisation(criterionBlock);
    return;
  }
  ShowStatus("The optimisation form is not available yet");
}

int QtUi::ShowGraphs(const GraphRequest& request) {
  if (windows_.showGraphs) return windows_.showGraphs(request);
  ShowStatus("The graph viewer is not available yet");
  // Without a viewer the caller gets Esc, as if the user had left the graphs.
  return key::kEscape;
}

void QtUi::SetMethodText(MethodArea area, const std::vector<std::string>& lines) {
  if (!windows_.methodText) return;
  // The fixed lines of a method's report follow the language; lines with numbers stay.
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (const std::string& line : lines)
    shown.push_back(CoreText(line).toStdString());
  windows_.methodText(area, shown);
}

void QtUi::DrawSchemeText(int x, int y, const std::string& text, int colour) {
  // The text is drawn as given, without the CoreText step that messages take.
  if (view_ != nullptr) view_->DrawText(x, y, Q(text), colour);
}

void QtUi::FillSchemeRect(int x1, int y1, int x2, int y2, int colour) {
  if (view_ != nullptr) view_->FillPixels(x1, y1, x2, y2, colour);
}

void QtUi::RedrawCells(int x1, int y1, int x2, int y2) {
  if (view_ != nullptr) view_->RedrawCells(CellArea{x1, y1, x2, y2});
}

void QtUi::RedrawScheme() {
  if (view_ != nullptr) view_->RedrawScheme();
}

}  // namespace zarvex::app
