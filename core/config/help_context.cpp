#include "core/config/help_context.h"

#include "core/blocks/catalogue.h"

namespace zarvex {
namespace {

constexpr int kEmptyCellEdit = 6;
constexpr int kEmptyCellRun = 13;
constexpr int kGeneral = 4;  // empty cells in other modes, arrows
constexpr int kCode145 = 248;
constexpr int kConnection = 0;  // codes 146..186
constexpr int kLastConnection = 186;

}  // namespace

std::optional<int> HelpContextOf(int code, SchemeMode mode) {
  if (code == 0) {
    if (mode == SchemeMode::kEdit) return kEmptyCellEdit;
    if (mode == SchemeMode::kRun) return kEmptyCellRun;
    return kGeneral;
  }
  if (code >= 1 && code < kFirstKindCode) return kGeneral;
  // The block kinds carry their topic in the catalogue, the one place that describes a kind.
  if (IsKindCode(code)) {
    const int context = KindOf(code).helpContext;
    return context < 0 ? std::nullopt : std::optional<int>(context);
  }
  if (code == 145) return kCode145;
  if (code >= 146 && code <= kLastConnection) return kConnection;
  return std::nullopt;
}

int HelpContext(int code, SchemeMode mode, int current) {
  return HelpContextOf(code, mode).value_or(current);
}

std::optional<int> AboutHelpContext(SchemeMode mode) {
  if (mode == SchemeMode::kEdit) return kEmptyCellEdit;
  if (mode == SchemeMode::kRun) return kEmptyCellRun;
  return std::nullopt;
}

}  // namespace zarvex
