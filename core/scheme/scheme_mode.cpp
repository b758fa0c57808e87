/*
 * Maps each mode to a fixed label; the views point to string literals and never expire.
 */
#include "core/scheme/scheme_mode.h"

namespace zarvex {

std::string_view ModeText(SchemeMode mode) {
  switch (mode) {
    case SchemeMode::kNew:
      return "New";
    case SchemeMode::kFile:
      return "File";
    case SchemeMode::kEdit:
      return "Edit";
    case SchemeMode::kBank:
      return "Bank";
    case SchemeMode::kAdvancedEditor:
      return "AdvRed";
    case SchemeMode::kRun:
      return "Run";
    case SchemeMode::kToEdit:
      return "ToEdit";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace zarvex
