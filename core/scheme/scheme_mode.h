#pragma once

#include <cstdint>
#include <string_view>

namespace zarvex {

// What the scheme window is doing, which decides what keys, clicks and commands mean.
enum class SchemeMode : std::uint8_t {
  kNew,             // the program has just started
  kFile,            // a scheme is being opened, saved or made new
  kEdit,            // the keyboard editor
  kBank,            // choosing an element in the bank of blocks
  kAdvancedEditor,  // the mouse editor with its selected area
  kRun,             // the scheme is traced and ready to simulate
  kToEdit,          // a run preparation failed and the editor is coming back
};

// The mode as the status bar shows it.
std::string_view ModeText(SchemeMode mode);

}  // namespace zarvex
