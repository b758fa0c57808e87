#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_layout.h"

namespace zarvex {

// The binary scheme file: cell records (x, y, code) in scan order, a 0, every block's payload in
// list order, then the trailer text, its length byte and the byte 42.
std::vector<std::uint8_t> EncodeScheme(const Scheme& scheme);
// Reads the bytes of a scheme file into an empty scheme. Throws SchemeFileError on a damaged file
// (a record outside the grid, more than 255 blocks, a payload cut short). With a layout, also
// notes how the bytes were read; EncodeLayout of it gives the same bytes for any file whose
// records are not cut short.
void DecodeScheme(std::span<const std::uint8_t> bytes, Scheme& into,
                  SchemeLayout* layout = nullptr);

// The descriptions file beside a scheme: 255 Windows-1251 lines ending in CR LF.
std::string EncodeDescriptions(const Scheme& scheme);
void DecodeDescriptions(std::string_view cp1251, Scheme& into);
bool HasDescriptions(const Scheme& scheme);
std::filesystem::path DescriptionsPath(const std::filesystem::path& schemePath);

// Writes the scheme and its descriptions (deleting a stale descriptions file when there are none).
void WriteScheme(const Scheme& scheme, const std::filesystem::path& path);
// The same with the scheme file's bytes given (the descriptions are still the scheme's).
void WriteScheme(std::span<const std::uint8_t> bytes, const Scheme& descriptions,
                 const std::filesystem::path& path);
// Replaces the scheme's contents with the file's; on failure the scheme is left as it was.
void ReadScheme(Scheme& scheme, const std::filesystem::path& path);

// A block file holds the marked area's cells relative to its top-left corner, a 0, and the
// payloads of all blocks (never read back: pasted blocks get their defaults).
std::vector<std::uint8_t> EncodeBlockFile(const Scheme& scheme, const CellArea& area);
void WriteBlockFile(const Scheme& scheme, const std::filesystem::path& path, const CellArea& area);
// Pastes a block file with its top-left cell at (cx, cy) and moves the marked area there.
void PasteBlockFile(Scheme& scheme, std::span<const std::uint8_t> bytes, int cx, int cy);
void ReadBlockFile(Scheme& scheme, const std::filesystem::path& path, int cx, int cy);

}  // namespace zarvex
