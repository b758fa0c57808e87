// The description files of the test schemes (.dts), looked up for a scheme the way the help
// pop-up does.
#include "core/config/ini_file.h"
#include "core/config/test_schemes.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zarvex::IniFile dts =
      zarvex::IniFile::Parse(zarvex::DecodeSettingsText(zarvex::fuzz::Text(data, size)));
  for (int type = 17; type <= 143; type += 21) {
    (void)zarvex::ReadTestDescription(dts, zarvex::TestSchemeFile(type)).Label();
  }
  (void)zarvex::ReadTestDescription(dts, "").Label();
  return 0;
}
