#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/curve.h"
#include "core/ui/parameter_request.h"
#include "core/ui/regime_areas_request.h"

namespace zarvex {

// Key codes as the logic sees them: the virtual-key numbers of the system's keyboard handling.
namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
}  // namespace key

struct GraphRequest {
  static constexpr int kSlots = 5;
  std::vector<Curve> slots;  // up to five, slot 1 first
  int graphKind = 0;         // selects the title and axis captions
  bool crosses = false;      // points drawn as crosses instead of joined by lines
};

enum class MethodArea { kNumerator, kDenominator, kResult };

// What the logic needs from a screen. The Qt program implements it with windows; the command-line
// front end and the tests with a scripted object. Nothing else of the logic touches a window.
class Ui {
 public:
  virtual ~Ui() = default;

  // Message boxes ("Ошибка" with a stop icon, "Сообщение" with an information icon).
  virtual void ErrorBox(const std::string& text) = 0;
  virtual void InfoBox(const std::string& text) = 0;
  // A yes/no question; true for yes.
  virtual bool Confirm(const std::string& text, const std::string& caption) = 0;
  // A status-bar message that stays for two seconds.
  virtual void ShowStatus(const std::string& text) = 0;

  // Keys during long work: a key pressed meanwhile (consumed), a key waited for, and a chance
  // for the window to stay alive.
  virtual std::optional<int> PollKey() = 0;
  virtual int WaitKey() = 0;
  virtual void ProcessEvents() = 0;
  // Progress of long work, 0..1, with a short text; a negative fraction ends the display.
  virtual void Progress(double fraction, const std::string& text) = 0;

  // The modal parameter dialog; false when cancelled (the request is then unchanged).
  virtual bool AskParameters(ParameterRequest& request) = 0;

  // The table dialog of the regime-parameters block's areas; false when cancelled (the request
  // is then unchanged).
  virtual bool EditRegimeAreas(RegimeAreasRequest& request) = 0;

  // The optimisation criterion pop-up: 40 "Integral(e^2)", 41 "Int(e^2+tau^2*(de/dt)^2)",
  // 42 "Maximum", 44 "T1max(c)", 45 "Integral(x^2)", or 27 when nothing was chosen. With
  // `menuShown` the menu is not popped up again; pending events are processed either way.
  virtual int AskCriterion(bool menuShown) = 0;
  // Opens the optimisation form for the optimisation block `criterionBlock` (its Enter).
  virtual void OpenOptimisation(int criterionBlock) = 0;

  // Shows curves in the graph viewer and returns the key that ended it.
  virtual int ShowGraphs(const GraphRequest& request) = 0;

  // The method window's text areas.
  virtual void SetMethodText(MethodArea area, const std::vector<std::string>& lines) = 0;
  // Text and filled rectangles written onto the scheme image (pixel coordinates, palette colours).
  virtual void DrawSchemeText(int x, int y, const std::string& text, int colour) = 0;
  virtual void FillSchemeRect(int x1, int y1, int x2, int y2, int colour) = 0;

  // Redraw requests: cells x1..x2 by y1..y2, or the whole scheme.
  virtual void RedrawCells(int x1, int y1, int x2, int y2) = 0;
  virtual void RedrawScheme() = 0;
};

}  // namespace zarvex
