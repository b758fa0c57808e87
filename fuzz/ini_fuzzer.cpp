// The INI file: parsed from any bytes, read, rewritten and parsed again.
#include <cstdlib>

#include "core/config/ini_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvex::IniFile ini =
      zarvex::IniFile::Parse(zarvex::DecodeSettingsText(zarvex::fuzz::Text(data, size)));
  (void)ini.ReadString("Options", "Language", "English");
  (void)ini.ReadBool("Options", "Hint", true);
  ini.WriteString("Options", "Language", "Russian");
  ini.WriteBool("Files", "Saved", false);
  const zarvex::IniFile again = zarvex::IniFile::Parse(ini.Text());
  // What was written is what reads back.
  if (again.ReadString("Options", "Language", "") != "Russian") std::abort();
  if (again.ReadBool("Files", "Saved", true)) std::abort();
  return 0;
}
