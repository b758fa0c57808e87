/*
 * Converts a catalogue name from UTF-8 with its explicit length, as a string_view need not be
 * null-terminated.
 */
#include "app/lang/block_names.h"

#include "core/blocks/catalogue.h"

namespace zarvex::app {

QString ShownBlockName(int code, NameLanguage language) {
  const std::string_view name = CellName(code, language);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zarvex::app
