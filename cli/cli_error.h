#pragma once

#include <stdexcept>
#include <string>

namespace zarvex::cli {

// Exit codes of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;        // bad usage or an unreadable file
inline constexpr int kExitSchemeError = 2;  // the scheme cannot be run as drawn
inline constexpr int kExitRunFailure = 3;   // the run or the analysis failed

// Ends a command with a one-line reason and an exit code.
class CliError : public std::runtime_error {
 public:
  CliError(int exitCode, const std::string& message)
      : std::runtime_error(message), exitCode_(exitCode) {}
  [[nodiscard]] int ExitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

}  // namespace zarvex::cli
