// Scheme and test-scheme files: a damaged file is refused with SchemeFileError, and a file that
// was accepted saves to bytes that read back without complaint.
#include <cstdlib>

#include "core/blocks/payload.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvex::Scheme scheme;
  try {
    zarvex::DecodeScheme(zarvex::fuzz::Bytes(data, size), scheme);
  } catch (const zarvex::SchemeFileError&) {
    return 0;
  }
  const std::vector<std::uint8_t> saved = zarvex::EncodeScheme(scheme);
  zarvex::Scheme reread;
  try {
    zarvex::DecodeScheme(saved, reread);
  } catch (const zarvex::SchemeFileError&) {
    std::abort();  // the program would refuse its own save
  }
  return 0;
}
