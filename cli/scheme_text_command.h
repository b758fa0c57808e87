#pragma once

#include <string>

namespace zarvex::cli {

struct ExportOptions {
  std::string scheme;
  std::string out;    // the JSON file; standard output when empty
  bool json = false;  // the only text form there is, so the flag asks for what happens anyway
};

struct ImportOptions {
  std::string json;
  std::string out;  // the scheme file to write
};

// The text form of a scheme: every cell record, every block's payload value by value (with the
// block's kind, place and named parameters beside it for the reader), the bytes after the
// payloads, the trailer and the descriptions, as JSON with a format name and version. Export
// refuses a file the text form could not give back byte for byte.
int RunExport(const ExportOptions& options);
// Writes the scheme file (and its descriptions file) a text form describes, after reading the
// bytes back as a scheme; the old files stay as they were when anything is wrong.
int RunImport(const ImportOptions& options);

}  // namespace zarvex::cli
