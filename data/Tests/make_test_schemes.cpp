// Writes the test schemes offered by the help pop-up: each shows one block kind between an input
// and the time characteristics, so loading it and pressing Solve demonstrates the block.
// Built from the scheme model itself, so the files always match the program's file format.
//
//   zarvex_test_schemes OUTPUT_FOLDER
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace {

constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kHorizontalLine = 5;
constexpr std::uint8_t kStepInput = 33;
constexpr std::uint8_t kTimeCharacteristics = 62;
constexpr int kRow = 4;

struct TestScheme {
  const char* file;
  std::vector<std::uint8_t> chain;  // the input and the blocks under test, left to right
  std::vector<std::string> descriptions;
};

const std::vector<TestScheme> kSchemes = {
    {"aperiodic.sht", {kStepInput, 22}, {"x(t)=1(t)", "W=k/(Tp+1)", "y(t)"}},
    {"el_1_2_2.sht", {kStepInput, 26}, {"x(t)=1(t)", "колебательное", "y(t)"}},
    {"Nelin.sht", {kStepInput, 30, 69}, {"x(t)=1(t)", "k", "зона", "y(t)"}},
    {"Rele1.sht", {34, 66}, {"sin", "реле", "y(t)"}},
};

// Blocks 3 cells wide, joined on their middle row by a line and the arrow that must touch the
// block it enters.
void Build(zarvex::Scheme& scheme, const TestScheme& test) {
  std::vector<std::uint8_t> codes = test.chain;
  codes.push_back(kTimeCharacteristics);
  int x = 2;
  std::vector<int> anchors;
  for (const std::uint8_t code : codes) {
    scheme.PutCell(x, kRow, code);
    anchors.push_back(x);
    x += 5;
  }
  for (std::size_t i = 0; i + 1 < anchors.size(); ++i) {
    scheme.PutCell(anchors[i] + 3, kRow + 1, kHorizontalLine);
    scheme.PutCell(anchors[i] + 4, kRow + 1, kArrowRight);
  }
  for (std::size_t k = 0; k < test.descriptions.size(); ++k)
    scheme.descriptions.at(k + 1) = test.descriptions[k];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zarvex_test_schemes OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const TestScheme& test : kSchemes) {
      zarvex::Scheme scheme;
      Build(scheme, test);
      zarvex::WriteScheme(scheme, folder / test.file);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
