#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/numeric/real6.h"

namespace zarvex {

// A scheme file could not be read or written. The message names the file once it is known.
class SchemeFileError : public std::runtime_error {
 public:
  explicit SchemeFileError(const std::string& reason, const std::string& file = {})
      : std::runtime_error(file.empty() ? reason : reason + ": " + file),
        reason_(reason),
        file_(file) {}
  [[nodiscard]] const std::string& Reason() const { return reason_; }
  [[nodiscard]] const std::string& File() const { return file_; }
  // The same error, now naming the file it happened in.
  [[nodiscard]] SchemeFileError In(const std::string& file) const {
    return SchemeFileError(reason_, file);
  }

 private:
  std::string reason_;
  std::string file_;
};

// One value of a block's payload as it lies in the file: a byte, or a 6-byte real.
struct PayloadField {
  enum class Type { kByte, kReal };
  Type type = Type::kByte;
  std::vector<std::uint8_t> bytes;  // 1 or 6
};

// Appends a block's parameters to the bytes of a scheme file.
class PayloadWriter {
 public:
  explicit PayloadWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void WriteByte(std::uint8_t b) { out_.push_back(b); }
  void WriteReal(Real6 value);

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads a block's parameters from the bytes of a scheme file; running past the end is a
// SchemeFileError, so a damaged file is reported instead of read beyond its data.
class PayloadReader {
 public:
  explicit PayloadReader(std::span<const std::uint8_t> data, std::size_t pos = 0)
      : data_(data), pos_(pos), limit_(data.size()) {}
  [[nodiscard]] bool AtEnd() const { return pos_ >= data_.size(); }
  [[nodiscard]] std::size_t Position() const { return pos_; }
  [[nodiscard]] std::span<const std::uint8_t> Data() const { return data_; }
  // Where the current block's bytes may end at most: the scheme reader sets it to the start of the
  // trailer less the smallest payloads of the blocks still to come. Only a kind whose payload does
  // not tell its own length needs it.
  [[nodiscard]] std::size_t Limit() const { return limit_; }
  void SetLimit(std::size_t limit) { limit_ = limit < data_.size() ? limit : data_.size(); }
  std::uint8_t ReadByte();
  Real6 ReadReal();
  // Every value read from now on is also appended to `fields` (none when null): the scheme's
  // text form lists a payload value by value.
  void LogFieldsTo(std::vector<PayloadField>* fields) { log_ = fields; }
  // A kind whose payload does not tell its own length may find several readings of its bytes.
  // It names how many it found, likeliest first, and takes the one this returns; the scheme
  // reader asks for the next when no later block can be read after this one.
  [[nodiscard]] std::size_t ChooseReading(std::size_t found) {
    readings_ = found;
    return reading_;
  }
  // Starts a block's bytes at `pos` with reading `reading`.
  void Restart(std::size_t pos, std::size_t reading) {
    pos_ = pos;
    reading_ = reading;
    readings_ = 1;
  }
  // How many readings the last block found (1 for a kind whose bytes are read one way).
  [[nodiscard]] std::size_t Readings() const { return readings_; }

 private:
  std::uint8_t NextByte();

  std::span<const std::uint8_t> data_;
  std::size_t pos_;
  std::size_t limit_;
  std::vector<PayloadField>* log_ = nullptr;
  std::size_t reading_ = 0;
  std::size_t readings_ = 1;
};

}  // namespace zarvex
