#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/printing/printed_graph.h"
#include "app/printing/scheme_print.h"
#include "app/viewer/graph_painter.h"
#include "app/viewer/text_pad_window.h"
#include "core/graphs/curve_family.h"
#include "core/graphs/curve_slots.h"
#include "core/graphs/graph_layout.h"
#include "core/graphs/viewer_keys.h"
#include "core/graphs/viewer_session.h"
#include "core/lang/language.h"
#include "core/ui/ui.h"

class QAction;
class QEventLoop;
class QKeyEvent;
class QLabel;
class QMenuBar;
class QPainter;
class QPrinter;
class QPushButton;
class QToolButton;

namespace zarvex::app {

class ArithmeticPanel;
class FileDialogs;
class GraphCanvas;
class GraphComments;
class PointsTableWindow;
class PrintPreviewWindow;

// "Graph viewer" (TFormGraphPg): five curve slots on one pair of automatically scaled axes, driven
// like a text-mode program. ShowGraphs draws and then reads posted key codes until an exit key;
// buttons and menu items only post codes. The keys go to a ViewerSession, which holds the trace,
// the magnifier, curve arithmetic and deleting; the window draws what it tells and does what
// needs a window: points files, the points table, printing and exports of the current slot.
class GraphViewerWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GraphViewerWindow(QWidget* parent = nullptr);
  ~GraphViewerWindow() override;

  // What the viewer talks through: messages, file dialogs, the print preview and the points
  // table. `variableStep` tells the points file how the last run stepped.
  struct Services {
    Ui* ui = nullptr;
    FileDialogs* dialogs = nullptr;
    PrintPreviewWindow* preview = nullptr;
    PointsTableWindow* pointsTable = nullptr;
    // Printed over and under the picture.
    TextPadWindow* titlePad = nullptr;
    TextPadWindow* commentsPad = nullptr;
    std::function<bool()> variableStep;
    QString pointsFolder;
    // The slots shown, which the program's session holds; the window's own when none.
    CurveSlots* slots = nullptr;
  };
  void SetServices(Services services);
  // The font dialog of the comment labels and of the text pads.
  void SetFontChooser(FontChooser chooser);
  // The caption, the scale captions, the point prompts, the graph titles, the magnifier's slot
  // name and its message follow the interface language.
  // Reads the interface language from `language`, the session's, which outlives the window;
  // English until then.
  void ReadLanguageFrom(const Language& language) { language_ = &language; }
  // After the language changed: the captions and hints again, in it.
  void ShowLanguage();
  // The folder of the points files' open and save dialogs, as the path window sets it.
  void SetPointsFolder(QString folder) { services_.pointsFolder = std::move(folder); }
  [[nodiscard]] const QString& PointsFolder() const { return services_.pointsFolder; }

  // Shows the curves and returns the key that ended the loop, as the port's virtual key (Esc,
  // Home, Page Up, End, Page Down); a window closed by the user counts as Esc.
  int ShowGraphs(const GraphRequest& request);
  // Posts a key code for the loop (viewer_key); a character is dropped while another waits.
  void PostKey(int code, bool character = false);

  [[nodiscard]] const CurveSlots& Slots() const { return session_.Slots(); }
  [[nodiscard]] const ViewerSession& KeyLoop() const { return session_; }
  [[nodiscard]] bool Running() const { return session_.Running(); }
  [[nodiscard]] bool Tracing() const { return session_.Tracing(); }
  [[nodiscard]] std::optional<int> TraceIndex() const { return session_.TraceIndex(); }
  [[nodiscard]] const GraphPicture& Picture() const { return picture_; }
  [[nodiscard]] QString Title() const { return title_; }
  [[nodiscard]] QString PointsFileName() const { return pointsFile_; }
  [[nodiscard]] ArithmeticPanel& Arithmetic() const { return *arithmetic_; }
  [[nodiscard]] GraphComments& Comments() const { return *comments_; }
  [[nodiscard]] QPushButton* SlotButton(int slot) const;
  // The slot beyond the five: the family of curves of a sweep, overlaid with its colour scale
  // and legend until the next sweep replaces it; its button shows or hides it.
  void SetFamily(CurveFamily family);
  [[nodiscard]] const CurveFamily& Family() const { return family_; }
  [[nodiscard]] bool FamilyShown() const { return familyShown_ && !family_.Empty(); }
  [[nodiscard]] const std::vector<FamilyDrawing>& FamilyCurves() const { return familyCurves_; }
  [[nodiscard]] QPushButton* FamilyButton() const { return familyButton_; }
  [[nodiscard]] QAction* MenuAction(const QString& name) const;

  // The picture as the screen shows it, crosshair included.
  [[nodiscard]] QImage ScreenImage() const;
  // The page for paper, black on white: the title pad's lines, the picture between its title
  // and its scale captions with its comment labels, the comments pad's lines.
  [[nodiscard]] QImage PrintImage() const;
  // The same page drawn by the painters, as the printer and PDF files take it.
  [[nodiscard]] Printout PagePrintout() const;
  // The title and the scale captions as every output of the graph carries them.
  [[nodiscard]] GraphCaptions Captions() const;
  bool PrintToPdf(const QString& path) const;
  bool ExportPng(const QString& path) const;
  bool ExportSvg(const QString& path) const;
  // The current slot's points as "X,Y" lines; false for an empty slot or an unwritable file.
  bool ExportCsv(const QString& path) const;

 Q_SIGNALS:
  // The loop is about to wait for a key: the tests post their keys here.
  void keyAwaited();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class GraphCanvas;
  void BuildWindow();
  void BuildMenu(QMenuBar* bar);
  int RunLoop(int depth);
  int ReadKey();
  void Apply(const ViewerReaction& reaction);
  void UpdatePointButton();
  // The continuous phase beside a phase characteristic, while "Unwrapped phase" is checked.
  void ShowUnwrappedPhase();
  [[nodiscard]] CurveSlots& MutableSlots() { return session_.Slots(); }
  void Redraw();
  void UpdateCaption();
  void UpdateScaleCaptions();
  void UpdateResponseMetrics();
  void ShowPad(TextPadWindow* pad);
  void CloseComments();
  void UpdateButtons();
  void RefillTable();
  void EnterKey();
  static const QStringList& PointsFilters();
  // A file chosen in a dialog that starts in the points folder, which then follows the choice.
  std::optional<QString> ChooseFile(bool save, const QStringList& filters, const QString& suffix);
  void OpenPoints();
  void Save();
  void SaveAs();
  void WritePoints(const QString& path);
  void SelectSlot(int slot);
  void PrintPreview();
  void Print();
  void PrinterSetup();
  void ExportWithDialog(const QString& filter, const QString& suffix,
                        bool (GraphViewerWindow::*exporter)(const QString&) const);
  [[nodiscard]] bool KeyFromEvent(const QKeyEvent& key);
  [[nodiscard]] QSize PictureSize() const;
  [[nodiscard]] static PrintedText PadText(const TextPadWindow* pad);
  [[nodiscard]] std::vector<PrintedLabel> PrintedLabels() const;
  [[nodiscard]] std::optional<GraphCrosshair> Crosshair() const;

  Services services_;
  CurveSlots ownSlots_;
  ViewerSession session_{ownSlots_};
  GraphPicture picture_;
  QString title_;
  QString pointsFile_;
  bool closing_ = false;
  int requests_ = 0;  // requests shown so far, to tell that one came inside another
  int pending_ = 0;
  QEventLoop* wait_ = nullptr;
  QAction* unwrapped_ = nullptr;
  QAction* trueValues_ = nullptr;
  int unwrappedSlot_ = 0;  // the slot the continuous phase was put in, 0 when none

  GraphCanvas* canvas_ = nullptr;
  QLabel* xScale_ = nullptr;
  QLabel* yScale_ = nullptr;
  QLabel* axes_ = nullptr;
  QLabel* metrics_ = nullptr;
  std::array<QPushButton*, CurveSlots::kCount> slotButtons_{};
  CurveFamily family_;
  bool familyShown_ = true;
  std::vector<FamilyDrawing> familyCurves_;
  QPushButton* familyButton_ = nullptr;
  void PaintFamilyOver(QPainter& painter, GraphInk ink = GraphInk::kScreen) const;
  void UpdateFamilyButton();
  QPushButton* pointButton_ = nullptr;
  QToolButton* stepDown_ = nullptr;
  QToolButton* stepUp_ = nullptr;
  QPushButton* arithmeticButton_ = nullptr;
  ArithmeticPanel* arithmetic_ = nullptr;
  QPushButton* commentsButton_ = nullptr;
  GraphComments* comments_ = nullptr;
  FontChooser fontChooser_;
  [[nodiscard]] Language CurrentLanguage() const {
    return language_ != nullptr ? *language_ : Language::kEnglish;
  }

  const Language* language_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace zarvex::app
