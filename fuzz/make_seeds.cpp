// Writes the small seed files of the fuzz targets, made by the same writers the program uses, so
// the seeds follow the formats as they change.
//
//   zarvex_fuzz_seeds OUTPUT_FOLDER   (subfolders scheme, block, descriptions, points, ini)
#include <exception>
#include <filesystem>
#include <iostream>

#include "core/config/ini_file.h"
#include "core/graphs/points_file.h"
#include "core/scheme/file_io.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kArrowRight = 1;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kTimeCharacteristics = 62;

// step -> aperiodic -> amplifier -> time characteristics, with a description line.
void DrawChain(zarvex::Scheme& s) {
  s.PutCell(2, 2, kStep);
  s.PutCell(5, 3, kArrowRight);
  s.PutCell(6, 2, kAperiodic);
  s.PutCell(9, 3, kArrowRight);
  s.PutCell(10, 2, kAmplifier);
  s.PutCell(13, 3, kArrowRight);
  s.PutCell(14, 2, kTimeCharacteristics);
  s.descriptions[1] = "Chain of four blocks";
}

void Write(const fs::path& folder) {
  for (const char* sub : {"scheme", "block", "descriptions", "points", "ini"}) {
    fs::create_directories(folder / sub);
  }
  zarvex::Scheme chain;
  DrawChain(chain);
  zarvex::WriteFileAtomically(folder / "scheme" / "chain.shm", zarvex::EncodeScheme(chain));
  zarvex::WriteFileAtomically(folder / "scheme" / "empty.shm",
                              zarvex::EncodeScheme(zarvex::Scheme()));
  // Block files carry two leading bytes: the cell the fuzz target pastes at.
  std::vector<std::uint8_t> block = {5, 5};
  const std::vector<std::uint8_t> area = zarvex::EncodeBlockFile(chain, {2, 2, 16, 4});
  block.insert(block.end(), area.begin(), area.end());
  zarvex::WriteFileAtomically(folder / "block" / "chain.blk", block);
  zarvex::WriteFileAtomically(folder / "descriptions" / "chain.sdf",
                              zarvex::EncodeDescriptions(chain));
  zarvex::WritePointsFile(folder / "points" / "two.pnt",
                          zarvex::Curve{"TWO", {0.0, 1.5}, {-2.0, 0.001}}, " Transient process",
                          false);
  zarvex::WritePointsFile(folder / "points" / "three.pnt",
                          zarvex::Curve{"THREE", {0.0, 0.5, 2.0}, {1e-30, 3.25, -1e30}},
                          " Phase plane", true);
  zarvex::IniFile ini;
  ini.WriteString("Options", "Language", "English");
  ini.WriteBool("Options", "Hint", true);
  ini.WriteString("Folders", "Tests", "Tests");
  zarvex::WriteFileAtomically(folder / "ini" / "zarvex.ini", ini.Text());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zarvex_fuzz_seeds OUTPUT_FOLDER\n";
    return 1;
  }
  try {
    Write(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "zarvex_fuzz_seeds: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
