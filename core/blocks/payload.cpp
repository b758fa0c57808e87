/*
 * Moves bytes and reals between a block and the scheme's byte stream; both reads go through
 * NextByte, which checks the end before it advances.
 */
#include "core/blocks/payload.h"

namespace zarvex {

void PayloadWriter::WriteReal(Real6 value) {
  for (const std::uint8_t b : value.ToBytes())
    out_.push_back(b);
}

std::uint8_t PayloadReader::NextByte() {
  if (AtEnd()) throw SchemeFileError("Read beyond end of file");
  return data_[pos_++];
}

std::uint8_t PayloadReader::ReadByte() {
  const std::uint8_t b = NextByte();
  if (log_ != nullptr) log_->push_back({PayloadField::Type::kByte, {b}});
  return b;
}

Real6 PayloadReader::ReadReal() {
  Real6::Bytes bytes{};
  for (std::uint8_t& b : bytes)
    b = NextByte();
  // Logged only after the last byte, so a truncated real throws without leaving a partial field.
  if (log_ != nullptr) log_->push_back({PayloadField::Type::kReal, {bytes.begin(), bytes.end()}});
  return Real6::FromBytes(bytes);
}

}  // namespace zarvex
