#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/analysis/transfer_function.h"

namespace zarvex {

// The text the method window reads back to draw W(s): the count m + 1, a0..am, an empty line,
// the count n + 1, b0..bn, one item a line, numbers in the 23-character points layout.
std::string FormatCoefficientFile(const TransferFunction& tf);

// Writes the file whole or not at all; a failure throws SchemeFileError naming the file.
void WriteCoefficientFile(const std::filesystem::path& path, const TransferFunction& tf);

// Reads it back; nullopt for a missing or malformed file, which draws nothing.
std::optional<TransferFunction> ReadCoefficientFile(const std::filesystem::path& path);

}  // namespace zarvex
