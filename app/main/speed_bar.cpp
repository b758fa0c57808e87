/*
 * Builds a row of tool buttons from a static table and joins each one that has a command to the
 * main window. Buttons are created through one helper, which names them, places them in the layout
 * and records them by name, so later lookups, hint changes and check states go through that name.
 * Hints are kept untranslated beside the buttons, which lets the tool tips be switched off and
 * rebuilt later without the caller supplying them again.
 */
#include "app/main/speed_bar.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/lang/ui_text.h"
#include "app/main/main_window.h"
#include "app/main/speed_glyphs.h"

namespace zarvex::app {
namespace {

QFrame* Bevel(QWidget* parent) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

// The text before the first bar: "New|" gives "New", and a hint without a bar comes back whole.
QString ShortHint(const QString& hint) {
  return hint.section(QLatin1Char('|'), 0, 0);
}
// The text after the first bar, so "New|" gives an empty status hint, while a hint without a bar
// serves as both the short and the long text.
QString LongHint(const QString& hint) {
  return hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1) : hint;
}

}  // namespace

// The layout has to be installed before the first Add, which appends to it; the order of the table
// is therefore the order on screen.
SpeedBar::SpeedBar(MainWindow& window, QWidget* parent)
    : QWidget(parent), editRun_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("SpeedPanel"));
  setFixedHeight(kHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(1);

  struct Entry {
    const char* name;
    Glyph glyph;
    const char* hint;
    bool bevelAfter;
    void (*run)(MainWindow& window, bool checked);
  };
  using W = MainWindow;
  // Cut, Copy, Paste and Del act in the advanced editor only, which connects them itself.
  // clang-format off
  static const Entry kButtons[] = {
      {"NewBtn", Glyph::kNew, QT_TRANSLATE_NOOP("ZARVEX", "New|"), false, [](W& w, bool) { w.NewFromSpeedBar(); }},
      {"OpenBtn", Glyph::kOpen, QT_TRANSLATE_NOOP("ZARVEX", "Open|"), false, [](W& w, bool) { w.OpenScheme(); }},
      {"SaveBtn", Glyph::kSave, QT_TRANSLATE_NOOP("ZARVEX", "Save|"), true, [](W& w, bool) { w.SaveScheme(); }},
      {"EditBtn", Glyph::kEdit, QT_TRANSLATE_NOOP("ZARVEX", "Edit|"), false, [](W& w, bool) { w.EditFromSpeedBar(); }},
      {"BankBtn", Glyph::kBank, QT_TRANSLATE_NOOP("ZARVEX", "Bank|"), false, [](W& w, bool) { w.BankFromSpeedBar(); }},
      {"RunBtn", Glyph::kRun, QT_TRANSLATE_NOOP("ZARVEX", "Run|"), false, [](W& w, bool) { w.RunFromSpeedBar(); }},
      {"SolveBtn", Glyph::kSolve, QT_TRANSLATE_NOOP("ZARVEX", "Solve|"), true, [](W& w, bool) { w.SolveFromSpeedBar(); }},
      {"UndoBtn", Glyph::kUndo, QT_TRANSLATE_NOOP("ZARVEX", "Отменить действие"), false, [](W& w, bool) { w.Undo(); }},
      {"RedoBtn", Glyph::kRedo, QT_TRANSLATE_NOOP("ZARVEX", "Вернуть действие"), true, [](W& w, bool) { w.Redo(); }},
      {"CutBtn", Glyph::kCut, QT_TRANSLATE_NOOP("ZARVEX", "Cut|"), false, nullptr},
      {"CopyBtn", Glyph::kCopy, QT_TRANSLATE_NOOP("ZARVEX", "Copy|"), false, nullptr},
      {"PasteBtn", Glyph::kPaste, QT_TRANSLATE_NOOP("ZARVEX", "Paste|"), false, nullptr},
      {"DelBtn", Glyph::kDelete, "", true, nullptr},
      {"editor", Glyph::kEditor, "", true, [](W& w, bool on) { w.SetAdvancedEditor(on); }},
  };
  // clang-format on
  for (const Entry& entry : kButtons) {
    QToolButton* button = Add(entry.name, QString::fromUtf8(entry.hint), window, entry.run);
    button->setIcon(SpeedGlyph(entry.glyph));
    if (entry.bevelAfter) layout->addWidget(Bevel(this));
  }
  QToolButton* parameters =
      Add("SpeedButton1", QString(), window, [](W& w, bool) { w.ShowParameterTable(); });
  parameters->setText(UiText::tr("Параметры"));
  parameters->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(Bevel(this));
  Add("ExitBtn", QString::fromUtf8(QT_TRANSLATE_NOOP("ZARVEX", "Exit")), window, [](W& w, bool) {
    w.close();
  })->setIcon(SpeedGlyph(Glyph::kExit));
  layout->addStretch(1);

  // The result of Button is used unchecked here, so these names must match those passed to Add
  // exactly.
  Button(QStringLiteral("EditBtn"))->setCheckable(true);
  Button(QStringLiteral("RunBtn"))->setCheckable(true);
  editRun_->addButton(Button(QStringLiteral("EditBtn")));
  editRun_->addButton(Button(QStringLiteral("RunBtn")));
  // Pressing one of the pair releases the other, without either command having to do it.
  editRun_->setExclusive(true);
  Button(QStringLiteral("BankBtn"))->setCheckable(true);
  Button(QStringLiteral("editor"))->setCheckable(true);
}

// The new button belongs to the bar, and its object name doubles as its key in the table of
// buttons, so a name must be unique.
QToolButton* SpeedBar::Add(const char* name, const QString& hint, MainWindow& window,
                           void (*run)(MainWindow& window, bool checked)) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setIconSize(QSize(20, 20));
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  layout()->addWidget(button);
  buttons_.insert(button->objectName(), button);
  // SetHint looks the button up by name, so it works only after the insertion above.
  SetHint(button->objectName(), hint);
  if (run != nullptr) {
    // The clicked signal comes from the user's press and not from setChecked, so code can set a
    // button's state without running its command. The window as context ends the connection when
    // it is destroyed.
    connect(button, &QToolButton::clicked, &window,
            [&window, run](bool checked) { run(window, checked); });
  }
  return button;
}

QToolButton* SpeedBar::Button(const QString& name) const {
  return buttons_.value(name, nullptr);
}

// An unknown name is ignored and nothing is stored for it. The hint must be the source text, since
// it is translated here on each call.
void SpeedBar::SetHint(const QString& name, const QString& hint) {
  QToolButton* button = Button(name);
  if (button == nullptr) return;
  hints_.insert(name, hint);
  const QString shown = UiText::tr(hint.toUtf8().constData());
  button->setToolTip(hintsShown_ ? ShortHint(shown) : QString());
  button->setStatusTip(LongHint(shown));
}

void SpeedBar::SetHintsShown(bool shown) {
  // Set first, because SetHint reads it to choose between the short text and an empty tool tip;
  // the status tips do not depend on it.
  hintsShown_ = shown;
  for (auto it = hints_.cbegin(); it != hints_.cend(); ++it)
    SetHint(it.key(), it.value());
}

}  // namespace zarvex::app
