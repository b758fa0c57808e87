#pragma once

#include <stdexcept>

namespace zarvex {

// The run-time errors that stop a computation; the command that started it reports the message.

class FloatOverflowError : public std::overflow_error {
 public:
  FloatOverflowError() : std::overflow_error("Floating point overflow") {}
};

class FloatDivisionError : public std::domain_error {
 public:
  FloatDivisionError() : std::domain_error("Floating point division by zero") {}
};

class RangeError : public std::out_of_range {
 public:
  RangeError() : std::out_of_range("Range check error") {}
};

}  // namespace zarvex
