/*
 * Shows the two bank pictures in scroll areas and turns mouse events on them into signals that
 * carry element codes. The entries are drawn ahead into the images small_ and big_; a BankPicture
 * only copies its image to the screen and hands the mouse back to BankView in logical pixels.
 * SetZoom redraws everything, while SetHighlight redraws just the entries it affects.
 */
#include "app/editor/bank_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "app/editor/bank_layout.h"
#include "app/editor/element_painter.h"
#include "app/editor/palette.h"

namespace zarvex::app {
namespace {

// White, so that the grey one-cell entries and the silver analysis blocks stand out.
constexpr int kBankGround = 15;

// The image holds device pixels but is used in widget pixels: 236 x 58 at scale 1.5 and ratio 2
// makes 708 x 174 pixels, shown as 354 x 87.
QImage MakePicture(QSize logical, double scale, double ratio) {
  QImage image((QSizeF(logical) * scale * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(PaletteColour(kBankGround));
  return image;
}

}  // namespace

// One of the two bank pictures: shows its image and reports the mouse in logical pixels.
class BankPicture : public QWidget {
 public:
  BankPicture(BankView& bank, const QImage& image, const char* name)
      : QWidget(&bank), bank_(bank), image_(image) {
    setObjectName(QString::fromLatin1(name));
    // Without tracking, moves arrive only while a button is held and hovering would go unnoticed.
    setMouseTracking(true);
  }

  // Rounds down, not towards zero, so a point just outside the left or top edge stays negative:
  // -0.5 at zoom 1 becomes -1. At zoom 2 the widget's 151 becomes 75.
  [[nodiscard]] QPoint Logical(QPointF p) const {
    return {static_cast<int>(std::floor(p.x() / bank_.zoom_)),
            static_cast<int>(std::floor(p.y() / bank_.zoom_))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    bank_.Clicked(*this, Logical(e->position()), e->button());
  }
  void mouseMoveEvent(QMouseEvent* e) override { bank_.Hovered(*this, Logical(e->position())); }

 private:
  BankView& bank_;
  // A reference, so after DrawBank assigns a new image the next paint shows that one.
  const QImage& image_;
};

BankView::BankView(QWidget* parent)
    : QWidget(parent),
      fonts_(PictogramFonts::Make()),
      smallScroll_(new QScrollArea(this)),
      bigScroll_(new QScrollArea(this)),
      smallWidget_(new BankPicture(*this, small_, "BankSmollImage")),
      bigWidget_(new BankPicture(*this, big_, "BankBigImage")) {
  setObjectName(QStringLiteral("BankPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (QScrollArea* scroll : {smallScroll_, bigScroll_}) {
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = scroll->palette();
    pal.setColor(QPalette::Window, PaletteColour(kBankGround));
    scroll->setPalette(pal);
  }
  smallScroll_->setWidget(smallWidget_);
  bigScroll_->setWidget(bigWidget_);
  layout->addWidget(smallScroll_);
  layout->addWidget(bigScroll_, 1);
  SetZoom(1.0);
}

void BankView::SetZoom(double zoom) {
  // The null test lets the constructor's call through, whatever zoom_ holds by then, so the first
  // pictures get drawn.
  if (zoom == zoom_ && !small_.isNull()) return;
  zoom_ = zoom;
  const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  setFixedWidth(scaled(kPanelWidth));
  smallScroll_->setFixedHeight(scaled(kSmallScrollHeight));
  smallWidget_->setFixedSize(scaled(kSmallBankSize.width()), scaled(kSmallBankSize.height()));
  bigWidget_->setFixedSize(scaled(kBigBankSize.width()), scaled(kBigBankSize.height()));
  DrawBank();
}

void BankView::DrawBank() {
  // Read at each full redraw, so the images fit the screen's pixel ratio at that moment.
  const double ratio = devicePixelRatioF();
  small_ = MakePicture(kSmallBankSize, zoom_, ratio);
  big_ = MakePicture(kBigBankSize, zoom_, ratio);
  for (int code = 0; code <= kBigBankLastCode; ++code)
    DrawEntry(code);
  smallWidget_->update();
  bigWidget_->update();
}

void BankView::DrawEntry(int code) {
  const bool big = code >= kBigBankFirstCode;
  QImage& image = big ? big_ : small_;
  QPainter painter(&image);
  // Entries are placed in logical pixels and the painter does the zooming. The last argument below
  // is the whole factor from logical to device pixels, 3 at zoom 1.5 and ratio 2.
  painter.scale(zoom_, zoom_);
  ElementPainter elements(painter, fonts_, Ink::kScreen, zoom_ * image.devicePixelRatio());
  DrawStyle style = big ? BankBlockStyle(code) : style::kBankCell;
  if (highlight_ == code) style = style::kBankHighlight;
  const QPoint at = big ? BigBankPosition(code) : SmallBankPosition(code);
  elements.DrawElement(at.x(), at.y(), style, code);
  (big ? bigWidget_ : smallWidget_)->update();
}

void BankView::SetHighlight(std::optional<int> code) {
  const std::optional<int> previous = highlight_;
  // Has to change before the redraws, since DrawEntry compares against it: the previous entry then
  // gets its ordinary style back and the new one the highlight. An empty value only removes the
  // old highlight.
  highlight_ = code;
  if (previous) DrawEntry(*previous);
  if (code) DrawEntry(*code);
}

// A click that hits no entry emits nothing. The small bank treats all buttons alike, while the big
// one passes the button on.
void BankView::Clicked(const BankPicture& picture, QPoint logical, Qt::MouseButton button) {
  if (&picture == smallWidget_) {
    if (const auto code = SmallBankCodeAt(logical)) Q_EMIT smallBankClicked(*code);
  } else if (const auto code = BigBankCodeAt(logical)) {
    Q_EMIT bigBankClicked(*code, button);
  }
}

void BankView::Hovered(const BankPicture& picture, QPoint logical) {
  if (&picture != bigWidget_) return;
  if (const auto code = BigBankCodeAt(logical)) Q_EMIT bigBankHovered(*code);
}

}  // namespace zarvex::app
