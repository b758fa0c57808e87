#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace zarvex::cli::testing_support {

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
