/*
 * Gives file tests a private folder and helpers that write and read whole files as raw bytes, so
 * line ends stay as given. A derived fixture with its own SetUp must call this one first, because
 * dir_ is empty until then.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zarvex::testing_support {

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zarvex-config-" + std::to_string(::getpid()) + "-" +
            std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A broken run may have left files under the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteText(const std::filesystem::path& path, std::string_view text) const {
    // Lets a test write into a subfolder that does not exist yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
};

}  // namespace zarvex::testing_support
