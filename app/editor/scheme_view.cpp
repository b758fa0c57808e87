/*
 * Shows the drawing surface in a scroll area and keeps it up to date. Redraws, analysis marks, and
 * the ghost go through Paint, which draws on the surface and then asks the widget to repaint the
 * touched part; paint events only copy the surface and add the outlines on top. Beside the surface
 * the view remembers the shown picture, the cursor cell, the ghost and the marks, because a zoom
 * change empties the surface and they must be drawn again.
 */
#include "app/editor/scheme_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/scheme/scheme.h"

namespace zarvex::app {
namespace {

// White, as the pictograms' lines, so that an outline reads over blocks and empty surface alike.
constexpr int kOutlineColour = 15;

}  // namespace

// The picture on which the scheme is drawn: it shows the surface and passes the mouse on.
class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(SchemeView& view) : QWidget(&view), view_(view) {
    // Each paint event covers the exposed part with the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& image = view_.surface_.Image();
    const double ratio = image.devicePixelRatio();
    const QRect exposed = event->rect();
    // The source rectangle counts image pixels. The zoom is already in the widget's size, so only
    // the pixel ratio is applied: at ratio 2, an exposed x of 100 reads from 200.
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    painter.drawImage(QRectF(exposed), image, source);
    if (view_.outlines_.empty()) return;
    QPen pen(PaletteColour(kOutlineColour));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double z = view_.Zoom();
    for (const QRect& r : view_.outlines_) {
      // A one-pixel pen draws the right and bottom lines one pixel past the given size, hence the
      // minus one: at zoom 1 a 10-pixel frame covers exactly 10 pixels.
      painter.drawRect(QRectF(r.x() * z, r.y() * z, (r.width() - 1) * z, (r.height() - 1) * z));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    Q_EMIT view_.mousePressed(view_.ToLogical(e->position().toPoint()), e->button(),
                              e->modifiers());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Q_EMIT view_.mouseMoved(view_.ToLogical(e->position().toPoint()), e->buttons(), e->modifiers());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Q_EMIT view_.mouseReleased(view_.ToLogical(e->position().toPoint()), e->button(),
                               e->modifiers());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    Q_EMIT view_.mouseDoubleClicked(view_.ToLogical(e->position().toPoint()), e->button(),
                                    e->modifiers());
  }

 private:
  SchemeView& view_;
};

// Must stay in ascending order, as ZoomIn takes the first larger step and ZoomOut searches from
// the end. The first and last steps equal the limits SetZoom clamps to.
const std::vector<double>& SchemeView::ZoomSteps() {
  static const std::vector<double> steps = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
  return steps;
}

// Keeps references to the scheme and the label settings, so both must outlive the view. The
// surface is still black afterwards; a redraw has to fill it.
SchemeView::SchemeView(const Scheme& scheme, const LabelSettings& labels, QWidget* parent)
    : QScrollArea(parent),
      scheme_(scheme),
      labels_(labels),
      fonts_(PictogramFonts::Make()),
      widget_(new SurfaceWidget(*this)) {
  setObjectName(QStringLiteral("ScrollBoxMain"));
  widget_->setObjectName(QStringLiteral("ImageMain"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setWidget(widget_);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, PaletteColour(style::kSurface));
  setPalette(pal);
  setBackgroundRole(QPalette::Window);
  ApplyScale(kMinZoom);
}

// Leaves an empty surface at the new size, so the caller must redraw. One scroll step is one cell
// at any zoom.
void SchemeView::ApplyScale(double zoom) {
  surface_.SetScale(zoom, devicePixelRatioF());
  widget_->resize(static_cast<int>(std::lround(kSurfaceWidth * zoom)),
                  static_cast<int>(std::lround(kSurfaceHeight * zoom)));
  horizontalScrollBar()->setSingleStep(static_cast<int>(std::lround(kCellWidth * zoom)));
  verticalScrollBar()->setSingleStep(static_cast<int>(std::lround(kCellHeight * zoom)));
}

// The inner block ends the painter before the widget is told to repaint. The dirty rectangle is
// given in logical pixels, then scaled, rounded outward and widened by one pixel, so that lines
// smoothed across a fractional edge are repainted too.
template <typename Draw>
void SchemeView::Paint(Draw&& draw, const QRect& dirtyLogical) {
  {
    const auto painter = surface_.Painter();
    ElementPainter elements(*painter, fonts_, Ink::kScreen, surface_.DeviceScale());
    draw(elements);
  }
  const double z = surface_.Zoom();
  widget_->update(QRectF(dirtyLogical.x() * z, dirtyLogical.y() * z, dirtyLogical.width() * z,
                         dirtyLogical.height() * z)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1));
}

void SchemeView::SetOutlines(std::vector<QRect> outlines) {
  if (outlines == outlines_) return;
  outlines_ = std::move(outlines);
  widget_->update();
}

// The scene covers the picture, the cursor and the ghost, so their records are dropped first;
// SetZoom copies them beforehand to bring them back.
void SchemeView::RedrawScheme() {
  picture_ = QImage();
  cursorSaved_.reset();
  ghost_.reset();
  Paint(
      [this](ElementPainter& elements) {
        SchemePainter scene(elements, scheme_, labels_);
        scene.PaintAll();
        RestoreMarks(elements, scene);
      },
      QRect(0, 0, kSurfaceWidth, kSurfaceHeight));
}

void SchemeView::RedrawCells(const CellArea& area) {
  if (area.Empty()) {
    RedrawNumbers();
    return;
  }
  // A large block anchored in the area reaches two cells beyond it.
  QRect dirty(kCellWidth * area.x1, kCellHeight * area.y1, kCellWidth * (area.x2 - area.x1 + 3),
              kCellHeight * (area.y2 - area.y1 + 3));
  // Marks may lie anywhere, and RestoreMarks replays or erases all of them. This is checked before
  // painting, since RestoreMarks can clear them.
  if (!marks_.Empty()) dirty = QRect(0, 0, kSurfaceWidth, kSurfaceHeight);
  Paint(
      [this, &area](ElementPainter& elements) {
        SchemePainter scene(elements, scheme_, labels_);
        scene.PaintCells(area);
        RestoreMarks(elements, scene);
      },
      dirty);
}

void SchemeView::RedrawNumbers() {
  Paint(
      [this](ElementPainter& elements) {
        SchemePainter scene(elements, scheme_, labels_);
        scene.PaintNumbers();
      },
      QRect(0, 0, kSurfaceWidth, kSurfaceHeight));
}

void SchemeView::ShowPicture(const QImage& picture) {
  {
    const auto painter = surface_.Painter();
    painter->drawImage(QPoint(0, 0), picture);
  }
  // Kept so that SetZoom can draw the picture again on the new surface.
  picture_ = picture;
  widget_->update();
}

// Runs inside the Paint callback, after the scene, so that the marks end up on top of it.
void SchemeView::RestoreMarks(ElementPainter& elements, SchemePainter& scene) {
  if (marks_.Empty()) return;
  if (!marks_.Stale(scheme_)) {
    marks_.Replay(elements);
    return;
  }
  // The area is taken before Clear empties the marks. Painting these cells wipes marks lying
  // outside the part just redrawn.
  const CellArea covered = marks_.Cells();
  marks_.Clear();
  scene.PaintCells(covered);
}

void SchemeView::DrawText(int x, int y, const QString& text, int colour) {
  // Recorded as well as drawn, so that later redraws can replay it. The text is not measured here,
  // so the whole surface is repainted.
  marks_.AddText(scheme_, x, y, text, colour);
  Paint([&](ElementPainter& elements) { elements.DrawText(x, y, text, colour); },
        QRect(0, 0, kSurfaceWidth, kSurfaceHeight));
}

void SchemeView::FillPixels(int x1, int y1, int x2, int y2, int colour) {
  marks_.AddFill(scheme_, x1, y1, x2, y2, colour);
  // A QRect made of two points includes both corners: x1 = 10 and x2 = 19 make it 10 pixels wide.
  Paint([&](ElementPainter& elements) { elements.FillPixels(x1, y1, x2, y2, colour); },
        QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

// Call before DrawGhost, or the ghost itself would be saved and put back as part of the scheme.
void SchemeView::SaveUnderCursor(int x, int y) {
  surface_.SaveUnderCursor(x, y);
  cursorSaved_ = QPoint(x, y);
}

void SchemeView::RestoreUnderCursor(int x, int y) {
  surface_.RestoreUnderCursor(x, y);
  ghost_.reset();
  const double z = surface_.Zoom();
  const QRect area = SchemeSurface::CursorArea(x, y);
  widget_->update(QRectF(area.x() * z, area.y() * z, area.width() * z, area.height() * z)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1));
}

// Paints into the surface itself, so only RestoreUnderCursor or a redraw takes the ghost away. Its
// cell and code are kept for SetZoom.
void SchemeView::DrawGhost(int x, int y, int code) {
  Paint(
      [x, y, code](ElementPainter& elements) {
        elements.DrawElement(kCellWidth * x, kCellHeight * y, style::kGhost, code);
      },
      SchemeSurface::CursorArea(x, y));
  ghost_ = Ghost{x, y, code};
}

void SchemeView::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (std::abs(zoom - surface_.Zoom()) < 1e-9) return;
  // The factor and the centre need the old zoom and scroll values, so they are taken before
  // ApplyScale changes them.
  const double factor = zoom / surface_.Zoom();
  const QPointF centre(horizontalScrollBar()->value() + viewport()->width() / 2.0,
                       verticalScrollBar()->value() + viewport()->height() / 2.0);
  // Copies, because RedrawScheme resets all three members.
  const QImage picture = picture_;
  const std::optional<Ghost> ghost = ghost_;
  const std::optional<QPoint> saved = cursorSaved_;
  ApplyScale(zoom);
  // Everything on the surface is drawn again at the new resolution: the scheme, a picture
  // still shown, and the cursor with the pixels it covers.
  RedrawScheme();
  if (!picture.isNull()) ShowPicture(picture);
  // The pixels are saved after the scheme and picture are back but before the ghost is drawn, so
  // they hold what lies beneath it.
  if (saved) SaveUnderCursor(saved->x(), saved->y());
  if (ghost) DrawGhost(ghost->x, ghost->y, ghost->code);
  // Keeps the same point in the middle of the view. With scroll 100, a viewport of 400 and factor
  // 2, the centre 300 becomes 600 and the scroll 400; the scroll bar limits values outside its
  // range.
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround(centre.x() * factor - viewport()->width() / 2.0)));
  verticalScrollBar()->setValue(
      static_cast<int>(std::lround(centre.y() * factor - viewport()->height() / 2.0)));
  Q_EMIT zoomChanged(zoom);
}

void SchemeView::ZoomIn() {
  for (double step : ZoomSteps()) {
    // The small margin keeps rounding from choosing the current step again. From 1.3 this goes to
    // 1.5; at the last step nothing happens.
    if (step > Zoom() + 1e-9) {
      SetZoom(step);
      return;
    }
  }
}

void SchemeView::ZoomOut() {
  const auto& steps = ZoomSteps();
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (*it < Zoom() - 1e-9) {
      SetZoom(*it);
      return;
    }
  }
}

void SchemeView::wheelEvent(QWheelEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) != 0) {
    if (event->angleDelta().y() > 0) ZoomIn();
    if (event->angleDelta().y() < 0) ZoomOut();
    // Accepted even when the vertical delta is zero, so that the wheel with Ctrl never scrolls.
    event->accept();
    return;
  }
  QScrollArea::wheelEvent(event);
}

// Includes the marks and the ghost, but not the outlines, which exist only in the widget's
// painting. The size is in device pixels.
QImage SchemeView::Grab() const {
  return surface_.Image();
}

QPoint SchemeView::ScrollPosition() const {
  const double z = surface_.Zoom();
  return {static_cast<int>(horizontalScrollBar()->value() / z),
          static_cast<int>(verticalScrollBar()->value() / z)};
}

// Rounds down, not toward zero, so a drag past the left or top edge stays negative: at zoom 2, -1
// gives -1 and not cell pixel 0. Results may lie outside the surface.
QPoint SchemeView::ToLogical(QPoint widgetPos) const {
  const double z = surface_.Zoom();
  return {static_cast<int>(std::floor(widgetPos.x() / z)),
          static_cast<int>(std::floor(widgetPos.y() / z))};
}

}  // namespace zarvex::app
