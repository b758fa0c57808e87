/*
 * Tabulates program paths, one special character at a time, with the Exec value that the desktop
 * entry must hold for each.
 */
#include "tests/register/exec_cases.h"

namespace zarvex::registration::testing {

const std::vector<ExecCase>& ExecCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A percent is doubled, not backslashed, because a single one starts a field code such as
  // %f.
  static const std::vector<ExecCase> kCases{
      {"plain", "/opt/Prog/zarvexfw", R"("/opt/Prog/zarvexfw" %f)"},
      {"blank", "/home/ann/My Prog/zarvexfw", R"("/home/ann/My Prog/zarvexfw" %f)"},
      // The Exec quoting gives \" and the string escapes then double the backslash.
      {"quote", R"(/home/ann/a"b/zarvexfw)", R"("/home/ann/a\\"b/zarvexfw" %f)"},
      {"dollar", "/srv/$HOME/zarvexfw", R"("/srv/\\$HOME/zarvexfw" %f)"},
      {"backquote", "/srv/`id`/zarvexfw", R"("/srv/\\`id\\`/zarvexfw" %f)"},
      {"backslash", R"(/srv/a\b/zarvexfw)", R"("/srv/a\\\\b/zarvexfw" %f)"},
      {"percent", "/srv/100%/zarvexfw", R"("/srv/100%%/zarvexfw" %f)"},
      {"apostrophe and semicolon", "/srv/it's;x/zarvexfw", R"("/srv/it's;x/zarvexfw" %f)"},
  };
  return kCases;
}

}  // namespace zarvex::registration::testing
