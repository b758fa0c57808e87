#pragma once

#include <string_view>

namespace zarvex {

// The Romanian name of a large block kind (codes 22..143), as the scheme labels, the parameter
// table and the help pop-up show it when block names are Romanian; empty for other codes and
// for the kinds that have no name.
std::string_view KindNameRo(int code);

}  // namespace zarvex
