#include "core/blocks/payload.h"

namespace zarvex {

void PayloadWriter::WriteReal(Real6 value) {
  for (const std::uint8_t b : value.ToBytes())
    out_.push_back(b);
}

std::uint8_t PayloadReader::ReadByte() {
  if (AtEnd()) throw SchemeFileError("Read beyond end of file");
  return data_[pos_++];
}

Real6 PayloadReader::ReadReal() {
  Real6::Bytes bytes{};
  for (std::uint8_t& b : bytes)
    b = ReadByte();
  return Real6::FromBytes(bytes);
}

}  // namespace zarvex
