#include "core/scheme/file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/blocks/payload.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

std::string Describe(const std::error_code& ec) {
  return ec ? ec.message() : "I/O error";
}

fs::path TemporaryBeside(const fs::path& path) {
  std::random_device rd;
  return path.parent_path() /
         ("." + path.filename().string() + ".tmp" + std::to_string(rd() % 1000000U));
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    throw SchemeFileError(fs::exists(path, ec) ? "Not a file" : "File not found", path.string());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SchemeFileError(std::strerror(errno), path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) throw SchemeFileError("Read error", path.string());
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const fs::path temporary = TemporaryBeside(path);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw SchemeFileError(std::strerror(errno), path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw SchemeFileError("Write error", path.string());
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw SchemeFileError(Describe(ec), path.string());
  }
}

void WriteFileAtomically(const fs::path& path, std::string_view text) {
  WriteFileAtomically(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void RemoveFileIfExists(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw SchemeFileError(Describe(ec), path.string());
}

}  // namespace zarvex
