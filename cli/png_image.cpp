/*
 * Builds a PNG file in memory: EncodePng lays out the header and the pixel rows, compresses the
 * rows with zlib and appends both as chunks after the signature. PutChunk frames the chunks, and
 * PutBigEndian writes the integers.
 */
#include "cli/png_image.h"

#include <zlib.h>

#include <stdexcept>

namespace zarvex::cli {
namespace {

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFFU));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC below covers the four type letters as well, as
  // PNG readers expect.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
  PutBigEndian(out, static_cast<std::uint32_t>(
                        crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height));
  header += std::string{8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, adaptive filter, no interlace
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * image.width));
  for (int y = 0; y < image.height; ++y) {
    // A row is one filter byte plus three bytes per pixel, so a row of 2 pixels takes 7 bytes, as
    // reserved above.
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      raw += {static_cast<char>(p.red), static_cast<char>(p.green), static_cast<char>(p.blue)};
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  // size goes in as the capacity of the buffer and comes back as the compressed length, hence the
  // resize afterwards.
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
               reinterpret_cast<const Bytef*>(raw.data()),
               static_cast<uLong>(raw.size())) != Z_OK) {
    throw std::runtime_error("the picture could not be compressed");
  }
  packed.resize(size);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace zarvex::cli
