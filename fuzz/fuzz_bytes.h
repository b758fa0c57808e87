#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zarvex::fuzz {

// The fuzzer's input as the views the readers take.
inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zarvex::fuzz
