/*
 * Lays out three sunken labels and decides what the middle one may show at a given moment.
 * ShowStatus changes messageOn_ and the single-shot messageTimer_ together, and ShowHint reads
 * messageOn_ to choose between drawing a hint and parking it in pendingHint_. The timer's handler
 * ends the message through ShowStatus and then draws the parked hint.
 */
#include "app/main/status_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <utility>

#include "app/lang/retranslation.h"
#include "app/lang/ui_text.h"

namespace zarvex::app {
namespace {

constexpr int kHeight = 25;
constexpr int kSideWidth = 67;
constexpr int kMessagePoints = 10;
constexpr int kBlockNamePoints = 12;
const QColor kAqua(0, 255, 255);

QLabel* Panel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent),
      count_(Panel(this, "CountPanel")),
      info_(Panel(this, "InfoPanel")),
      time_(Panel(this, "TimePanel")) {
  setObjectName(QStringLiteral("StatusPanel"));
  setFixedHeight(kHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  count_->setMinimumWidth(kSideWidth);
  QFont bold = count_->font();
  bold.setBold(true);
  count_->setFont(bold);
  count_->setAlignment(Qt::AlignCenter);
  time_->setMinimumWidth(kSideWidth);
  time_->setAlignment(Qt::AlignCenter);
  // With its width hint ignored, a long text cannot force the window wider; the stretch of 1 below
  // hands this label the leftover width.
  info_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Aqua hints need a dark ground to be read.
  info_->setAutoFillBackground(true);
  layout->addWidget(count_);
  layout->addWidget(info_, 1);
  layout->addWidget(time_);
  messageTimer_.setSingleShot(true);
  messageTimer_.setInterval(kMessageMilliseconds);
  connect(&messageTimer_, &QTimer::timeout, this, [this] {
    // messageOn_ is still true here, so this call takes the clearing branch and its text is not
    // displayed. It has to precede ShowHint, which would otherwise put the hint back into
    // pendingHint_.
    ShowStatus(QStringLiteral("Hi!"));
    const std::optional<QString> hint = std::exchange(pendingHint_, std::nullopt);
    if (hint && !hint->isEmpty()) ShowHint(*hint);
  });
}

void StatusLine::SetMode(const QString& mode) {
  // The mode's name is a translation source: "Edit" reads "Редактор" in Russian.
  SetUiText(count_, mode);
}

QString StatusLine::Mode() const {
  return count_->text();
}

void StatusLine::StyleInfo(int points, bool bold, const QColor& colour) {
  QFont font = info_->font();
  font.setPointSize(points);
  font.setBold(bold);
  info_->setFont(font);
  QPalette pal = info_->palette();
  pal.setColor(QPalette::WindowText, colour);
  // The navy ground goes with aqua only; another colour brings back the window's own ground, so
  // black text after a hint is not left on navy.
  pal.setColor(QPalette::Window,
               colour == kAqua ? QColor(0, 0, 128) : palette().color(QPalette::Window));
  info_->setPalette(pal);
}

void StatusLine::ShowStatus(const QString& text) {
  if (!messageOn_) {
    // A hint held during an earlier message must not appear when this one ends.
    pendingHint_.reset();
    StyleInfo(kMessagePoints, true, Qt::black);
    info_->setText(QLatin1Char(' ') + text);
    messageOn_ = true;
    messageTimer_.start();
  } else {
    info_->clear();
    StyleInfo(kMessagePoints, false, Qt::black);
    messageOn_ = false;
    messageTimer_.stop();
  }
}

void StatusLine::ShowHint(const QString& hint) {
  if (messageOn_) {
    // Only the latest hint is kept. An empty one replaces it too, and then nothing is drawn at the
    // message's end.
    pendingHint_ = hint;
    return;
  }
  StyleInfo(kMessagePoints, true, kAqua);
  info_->setText(QStringLiteral("  ") + hint);
}

void StatusLine::ShowBlockName(const QString& name) {
  StyleInfo(kBlockNamePoints, true, kAqua);
  info_->setText(UiText::tr(" Блок : ") + name);
}

void StatusLine::SetInfo(const QString& text) {
  StyleInfo(kMessagePoints, false, Qt::black);
  info_->setText(text);
}

QString StatusLine::Info() const {
  return info_->text();
}

void StatusLine::SetTime(const QString& text) {
  time_->setText(text);
}

QString StatusLine::Time() const {
  return time_->text();
}

}  // namespace zarvex::app
