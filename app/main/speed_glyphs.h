#pragma once

#include <QIcon>

namespace zarvex::app {

enum class Glyph {
  kNew,
  kOpen,
  kSave,
  kEdit,
  kBank,
  kRun,
  kSolve,
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kDelete,
  kEditor,
  kExit,
};

// The pictures on the speed buttons, drawn rather than loaded so that they scale with the screen.
QIcon SpeedGlyph(Glyph glyph);

}  // namespace zarvex::app
