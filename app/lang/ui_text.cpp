/*
 * Copies the text first, because tr() needs a null-terminated string.
 */
#include "app/lang/ui_text.h"

namespace zarvex::app {

QString CoreText(std::string_view text) {
  const std::string source(text);
  return UiText::tr(source.c_str());
}

}  // namespace zarvex::app
