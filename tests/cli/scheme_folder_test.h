#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/cli_error.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace zarvex::cli::testing_support {

// What a command printed, or the CliError's message when it failed, and its exit code.
struct Outcome {
  int code;
  std::string out;
};

template <typename F>
Outcome RunCommand(F command) {
  ::testing::internal::CaptureStdout();
  Outcome o{kExitOk, {}};
  std::string message;
  try {
    o.code = command();
  } catch (const CliError& e) {
    o.code = e.ExitCode();
    message = e.what();
  }
  o.out = ::testing::internal::GetCapturedStdout();
  if (!message.empty()) o.out = message;
  return o;
}

// A fresh folder per test, removed afterwards, into which the test writes its schemes.
class SchemeFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zarvex-cli-schemes-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(Scheme& scheme, const std::string& name = "scheme.shm") {
    const std::filesystem::path path = dir_ / name;
    WriteScheme(scheme, path);
    return path.string();
  }

  std::filesystem::path dir_;
};

}  // namespace zarvex::cli::testing_support
