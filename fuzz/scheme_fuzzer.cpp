// Scheme and test-scheme files: a damaged file is refused with SchemeFileError, a file that was
// accepted saves to bytes that read back without complaint, and its layout (what the text form
// writes) gives the same bytes back unless its cell records were cut short.
#include <algorithm>
#include <cstdlib>

#include "core/blocks/payload.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvex::Scheme scheme;
  zarvex::SchemeLayout layout;
  try {
    zarvex::DecodeScheme(zarvex::fuzz::Bytes(data, size), scheme, &layout);
  } catch (const zarvex::SchemeFileError&) {
    return 0;
  }
  const std::size_t recorded = 3 * layout.records.size();
  const bool cut = !layout.terminated && size > recorded && size - recorded < 3;
  const std::vector<std::uint8_t> again = zarvex::EncodeLayout(layout);
  if (!cut && !std::equal(again.begin(), again.end(), data, data + size)) std::abort();
  const std::vector<std::uint8_t> saved = zarvex::EncodeScheme(scheme);
  zarvex::Scheme reread;
  try {
    zarvex::DecodeScheme(saved, reread);
  } catch (const zarvex::SchemeFileError&) {
    std::abort();  // the program would refuse its own save
  }
  return 0;
}
