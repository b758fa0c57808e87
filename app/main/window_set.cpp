#include "app/main/window_set.h"

#include "app/dialogs/test_description_window.h"
#include "app/main/about_window.h"
#include "app/main/placeholder_window.h"
#include "app/printing/print_preview_window.h"
#include "app/viewer/graph_viewer_window.h"
#include "app/viewer/points_table_window.h"

namespace zarvex::app {
namespace {

constexpr int kFirstCreatedHere = 2;

constexpr WindowSet::Entry kTable[] = {
    {"TSplashForm", ""},
    {"TFormMain", "ZARVEX for Windows"},
    {"TFormGraphPg", "Graph viewer"},
    {"TGMenu21Form", "Input Parameters:"},
    {"TMethodForm", "Methods"},
    {"TPrePrnForm", "Preview"},
    {"TGridForm", "Параметры"},
    {"TPntGridForm", "Точки"},
    {"TOptimizationForm", "Optimization"},
    {"TFormTextPad", "Текст под рисунком"},
    {"TFormTopComments", "Текст над рисунком"},
    {"TFormRooter", "Polinom roots calculation"},
    {"TFormIntegral", "Square Functional Calculation"},
    {"TformSysP", "System Parameters"},
    {"TFormRegMain", "Regulators Main Calculating"},
    {"THintForm", "Description"},
    {"TDiscrip", "Введите описание блоков"},
    {"TForm2", "Синтез регулятора"},
    {"Tvatun2", "Задайте кол-во и значения  Тi "},
    {"Tvatun", "Я думаю !!!"},
    {"TAbout3", "?..."},
    {"TForm4", "O..."},
};

}  // namespace

std::span<const WindowSet::Entry> WindowSet::Table() {
  return kTable;
}

WindowSet::~WindowSet() = default;

void WindowSet::Create(QWidget* mainWindow) {
  for (std::size_t i = kFirstCreatedHere; i < std::size(kTable); ++i) {
    const QString name = QString::fromUtf8(kTable[i].className);
    const QString caption = QString::fromUtf8(kTable[i].caption);
    QWidget* window = nullptr;
    if (name == QLatin1String("TPrePrnForm")) {
      window = new PrintPreviewWindow(mainWindow);
    } else if (name == QLatin1String("TFormGraphPg")) {
      window = new GraphViewerWindow(mainWindow);
    } else if (name == QLatin1String("TPntGridForm")) {
      window = new PointsTableWindow(mainWindow);
    } else if (name == QLatin1String("TForm4")) {
      window = new AboutWindow(mainWindow);
    } else if (name == QLatin1String("THintForm")) {
      window = new TestDescriptionWindow(mainWindow);
    } else {
      window = new PlaceholderWindow(name, caption, mainWindow);
    }
    windows_.push_back(window);
  }
}

QWidget* WindowSet::Window(const QString& className) const {
  for (QWidget* w : windows_) {
    if (w->objectName() == className) return w;
  }
  return nullptr;
}

PrintPreviewWindow& WindowSet::Preview() const {
  return *static_cast<PrintPreviewWindow*>(Window(QStringLiteral("TPrePrnForm")));
}

AboutWindow& WindowSet::About() const {
  return *static_cast<AboutWindow*>(Window(QStringLiteral("TForm4")));
}

void WindowSet::Replace(const QString& className, QWidget* window) {
  for (QWidget*& w : windows_) {
    if (w->objectName() != className) continue;
    if (w != window) delete w;
    w = window;
    return;
  }
  windows_.push_back(window);
}

void WindowSet::HideAll() const {
  for (QWidget* w : windows_)
    w->hide();
}

}  // namespace zarvex::app
