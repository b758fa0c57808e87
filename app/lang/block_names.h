#pragma once

#include <QString>

#include "core/lang/language.h"

namespace zarvex::app {

// The name of a cell code (block, arrow, connection) as the labels, the bank and the tables show
// it in the given language.
QString ShownBlockName(int code, NameLanguage language);

}  // namespace zarvex::app
