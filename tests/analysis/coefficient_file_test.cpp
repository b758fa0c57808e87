/*
 * Checks the text layout of a transfer function and its round trip through disk. One test compares
 * the formatted text byte for byte; the others write or look for files in a scratch directory that
 * the fixture makes before each test and deletes after it.
 */
#include "core/analysis/coefficient_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zarvex {
namespace {

namespace fs = std::filesystem;

class CoefficientFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs in parallel out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("zarvex-cf-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(CoefficientFileTest, CountsThenCoefficientsLowestFirstWithAnEmptyLineBetween) {
  const TransferFunction tf{MakePolynom({1}), MakePolynom({2, 1})};
  EXPECT_EQ(FormatCoefficientFile(tf),
            "1\r\n"
            " 1.00000000000000E+0000\r\n"
            "\r\n"
            "2\r\n"
            " 2.00000000000000E+0000\r\n"
            " 1.00000000000000E+0000\r\n");
}

TEST_F(CoefficientFileTest, ReadsBackWhatWasWritten) {
  const TransferFunction tf{MakePolynom({-0.25L, 0, 3}), MakePolynom({1e-5L, 12.5L})};
  const fs::path path = dir_ / "CfFile.txt";
  WriteCoefficientFile(path, tf);
  const std::optional<TransferFunction> back = ReadCoefficientFile(path);
  ASSERT_TRUE(back.has_value());
  // Exact equality can hold because each value has few decimal digits, so the text loses nothing.
  EXPECT_EQ(back->numerator.coef, tf.numerator.coef);
  EXPECT_EQ(back->denominator.coef, tf.denominator.coef);
}

TEST_F(CoefficientFileTest, AMissingOrCutFileReadsAsNothing) {
  EXPECT_FALSE(ReadCoefficientFile(dir_ / "none.txt").has_value());
  // The count promises two coefficients but one follows. The temporary stream closes at the
  // semicolon, so the text is on disk before the read.
  std::ofstream(dir_ / "cut.txt") << "2\r\n 1.00000000000000E+0000\r\n";
  EXPECT_FALSE(ReadCoefficientFile(dir_ / "cut.txt").has_value());
}

}  // namespace
}  // namespace zarvex
