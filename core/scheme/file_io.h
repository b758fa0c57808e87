#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace zarvex {

// Whole-file reads and writes for the scheme files; failures throw SchemeFileError naming the file.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

// Writes beside the target and renames over it, so a failed save never leaves a half-written
// file in place of a good one.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Deletes the file when it exists; a file that cannot be deleted is an error.
void RemoveFileIfExists(const std::filesystem::path& path);

}  // namespace zarvex
