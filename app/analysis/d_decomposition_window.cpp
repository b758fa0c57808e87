/*
 * Turns a grid of root counts into a coloured image once, while the dialog is being built, and
 * afterwards only copies that image to the screen. The picture widget has no state of its own: it
 * draws the window's image and passes mouse positions back to the window, whose geometry object
 * converts them to parameter values for two labels. The same geometry object places the cells and
 * reads the pixels, so painting and read-out agree on the scale.
 */
#include "app/analysis/d_decomposition_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/editor/palette.h"
#include "core/text/number_format.h"

namespace zarvex::app {
namespace {

// The bounds in general format, as many digits as the stored values carry legibly.
constexpr int kBoundDigits = 9;
constexpr int kSampleSize = 14;

// The length is passed explicitly because a string_view need not end in a null character.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QLabel* Named(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QString Bound(long double value) {
  return Q(FormatGeneral(value, kBoundDigits));
}

}  // namespace

// The picture: shows the painted map and reads the mouse while the left button is held.
class DDecompositionPictureWidget : public QWidget {
 public:
  explicit DDecompositionPictureWidget(DDecompositionWindow& window)
      : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("Image1"));
    // Fixed at the image's own size, so a widget pixel is an image pixel and mouse positions go to
    // the geometry without scaling.
    setFixedSize(DDecompositionWindow::kPictureWidth, DDecompositionWindow::kPictureHeight);
    setCursor(Qt::CrossCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), window_.picture_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) window_.ReadOut(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A move event carries no button of its own, so the held buttons are tested here, while a
    // press tests the button that caused it.
    if (e->buttons() & Qt::LeftButton) window_.ReadOut(e->position().toPoint());
  }

 private:
  DDecompositionWindow& window_;
};

DDecompositionWindow::DDecompositionWindow(const DDecompositionMap& map,
                                           const std::vector<std::string>& names, Language language,
                                           QWidget* parent)
    : QDialog(parent),
      geometry_(map.area, kPictureWidth, kPictureHeight),
      picture_(kPictureWidth, kPictureHeight, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("TDComForm"));
  const DDecompositionTexts& texts = DDecompositionTextsOf(language);
  setWindowTitle(Q(texts.caption));
  // Relies on geometry_ and picture_, which the initialiser list has already built. The map is
  // painted here once, which leaves paintEvent a plain copy.
  PaintMap(map);

  // Tolerates a list with fewer than two names: the missing parameter gets an empty label instead
  // of a read past the end.
  const auto name = [&names](std::size_t i) {
    return i < names.size() ? QString::fromStdString(names[i]) : QString();
  };
  pictureWidget_ = new DDecompositionPictureWidget(*this);
  auto* grid = new QGridLayout;
  // The y bounds at the picture's left edge, top and bottom; the x bounds under it, left and right.
  grid->addWidget(Named(QStringLiteral("LabelNameY"), name(1), this), 0, 1, Qt::AlignLeft);
  grid->addWidget(Named(QStringLiteral("LabelYend"), Bound(map.area.yEnd), this), 1, 0,
                  Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(Named(QStringLiteral("LabelYbeg"), Bound(map.area.yBegin), this), 1, 0,
                  Qt::AlignRight | Qt::AlignBottom);
  grid->addWidget(pictureWidget_, 1, 1);
  auto* xRow = new QHBoxLayout;
  xRow->addWidget(Named(QStringLiteral("LabelXbeg"), Bound(map.area.xBegin), this));
  xRow->addStretch(1);
  xRow->addWidget(Named(QStringLiteral("LabelNameX"), name(0), this));
  xRow->addStretch(1);
  xRow->addWidget(Named(QStringLiteral("LabelXend"), Bound(map.area.xEnd), this));
  grid->addLayout(xRow, 2, 1);

  // Both values start empty and are filled by the first read-out that yields a pair.
  px_ = Named(QStringLiteral("LabelPX"), QString(), this);
  py_ = Named(QStringLiteral("LabelPY"), QString(), this);
  auto* readOut = new QHBoxLayout;
  readOut->addWidget(new QLabel(name(0) + QStringLiteral(" ="), this));
  readOut->addWidget(px_);
  readOut->addSpacing(20);
  readOut->addWidget(new QLabel(name(1) + QStringLiteral(" ="), this));
  readOut->addWidget(py_);
  readOut->addStretch(1);
  grid->addLayout(readOut, 3, 1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(BuildLegend(language), 0, Qt::AlignTop);
}

QWidget* DDecompositionWindow::PictureWidget() const {
  return pictureWidget_;
}

void DDecompositionWindow::PaintMap(const DDecompositionMap& map) {
  // A new QImage has undefined contents, so it is filled first; pixels that no cell covers stay
  // black.
  picture_.fill(Qt::black);
  QPainter painter(&picture_);
  for (std::size_t iy = 0; iy < map.ys.size(); ++iy) {
    for (std::size_t ix = 0; ix < map.xs.size(); ++ix) {
      const DDecompositionPicture::Rect r = geometry_.CellRect(map.xs[ix], map.ys[iy]);
      // A QRect made from two points includes both corners, so r.right and r.bottom are themselves
      // painted: left 0 and right 3 fill four columns. CountAt takes the x index first, although
      // the outer loop runs over y.
      painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
                       PaletteColour(DDecompositionColour(map.CountAt(ix, iy))));
    }
  }
}

void DDecompositionWindow::ReadOut(QPoint pixel) {
  const auto values = geometry_.ReadOut(pixel.x(), pixel.y());
  // While the button is held, Qt goes on sending moves from outside the widget, so the pixel may
  // lie beyond the picture. When the geometry gives no values, the labels keep the last reading.
  if (!values) return;
  px_->setText(QString::fromStdString(values->first));
  py_->setText(QString::fromStdString(values->second));
}

// The samples take their colours through PaletteColour, as the cells in PaintMap do, so a change
// to the palette reaches both alike. The box and its labels belong to the dialog through their Qt
// parents.
QWidget* DDecompositionWindow::BuildLegend(Language language) {
  const DDecompositionTexts& texts = DDecompositionTextsOf(language);
  auto* box = new QGroupBox(Q(texts.legend), this);
  box->setObjectName(QStringLiteral("GroupBoxLegend"));
  auto* column = new QVBoxLayout(box);
  column->addWidget(Named(QStringLiteral("LabelRightRoots"), Q(texts.rightRoots), box));
  for (const auto& [label, colour] : DDecompositionLegend(language)) {
    auto* row = new QHBoxLayout;
    auto* sample = new QLabel(box);
    QPixmap swatch(kSampleSize, kSampleSize);
    swatch.fill(PaletteColour(colour));
    sample->setPixmap(swatch);
    row->addWidget(sample);
    row->addWidget(new QLabel(QString::fromStdString(label), box));
    row->addStretch(1);
    column->addLayout(row);
  }
  column->addStretch(1);
  return box;
}

void ShowDDecompositionWindow(const DDecompositionMap& map, const std::vector<std::string>& names,
                              Language language, QWidget* parent) {
  // The dialog lives on the stack and exec() returns only after it has closed, so the caller's map
  // and names stay valid for its whole life.
  DDecompositionWindow window(map, names, language, parent);
  window.exec();
}

}  // namespace zarvex::app
