#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/curve.h"

namespace zarvex {

// A points file holds one curve as Windows-1251 text with CR LF line ends:
//
//   Points of <graph title>
//   Created by programm ZARVEX          <- the signature the reader demands
//   (empty)
//   Number of points = <count>
//   Step is variable | Step is constant
//   <a single NUL byte>
//                X                   Y
//   1.   <X>   <Y>                    <- one line per point, each number in the 23-character
//   ...                                  layout " 1.00000000000000E+0000"
//   (empty)
//
// The reader skips the title, the step line, the NUL line and the column header.
inline constexpr std::string_view kPointsSignature = "Created by programm ZARVEX";
inline constexpr std::string_view kPointsReadError = "File read error";
// The count is read from five characters, so no file can hold more points than this.
inline constexpr std::size_t kMaxPointsInFile = 65535;

// The bytes of a points file. The title is the graph title as shown (UTF-8), with its own
// leading blank. Throws std::invalid_argument for a curve of more than 65535 points or with
// unequal X and Y counts, which no reader could take back.
std::vector<std::uint8_t> FormatPointsFile(const Curve& curve, std::string_view graphTitle,
                                           bool variableStep);

// Writes the file in one piece: a failure leaves any earlier file of that name as it was.
// Throws SchemeFileError naming the file, or std::invalid_argument as FormatPointsFile.
void WritePointsFile(const std::filesystem::path& path, const Curve& curve,
                     std::string_view graphTitle, bool variableStep);

struct PointsReadResult {
  enum class Outcome {
    kLoaded,
    kNotPointsName,  // the name has no PNT extension: nothing is read
    kNoSignature,    // not a points file: ignored without a message
    kReadError,      // damaged: "File read error", nothing loaded
  };
  Outcome outcome = Outcome::kNotPointsName;
  // When loaded: the points, named after the file (its name without the directory and the last
  // four characters, upper-cased).
  Curve curve;
  // For a read error: kPointsReadError, and what exactly was wrong, for the command line.
  std::string message;
  std::string detail;
};

// True when the name's extension (after its last dot) is PNT in any case.
bool HasPointsExtension(const std::filesystem::path& path);

// Reads a points file. Throws SchemeFileError naming the file when it cannot be read at all;
// a damaged content never throws but comes back as a read error.
PointsReadResult ReadPointsFile(const std::filesystem::path& path);

// The reading of a file's bytes; `slotName` names the curve when it loads.
PointsReadResult ParsePointsFile(std::span<const std::uint8_t> bytes, std::string slotName);

}  // namespace zarvex
