// Every file the core writes, failed at each step of the write: the folder is left exactly as it
// was and the failure names the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/blocks/payload.h"
#include "core/config/ini_file.h"
#include "core/graphs/points_file.h"
#include "core/scheme/file_io.h"
#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "core/scheme/undo_slots.h"

namespace zarvex {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;

// A scheme of one block and, unless empty, one description line.
struct OneBlock : Scheme {
  OneBlock(std::uint8_t code, const std::string& description) {
    PutCell(4, 4, code);
    descriptions[1] = description;
  }
};

// One writer: what lies in the folder before, and the write that is made to fail, which returns
// the message the failure was reported with.
struct Writer {
  std::string name;
  std::string file;  // the name the message must carry
  int nth;           // the write that fails: the nth to reach the step
  std::function<void(const fs::path&)> before;
  std::function<std::string(const fs::path&)> write;
};

std::string Thrown(const std::function<void()>& write) {
  try {
    write();
  } catch (const SchemeFileError& e) {
    return e.what();
  }
  return {};
}

std::vector<Writer> Writers() {
  return {
      {"SchemeSave", "plant.shm", 1,
       [](const fs::path& d) { WriteScheme(OneBlock(kAperiodic, "old"), d / "plant.shm"); },
       [](const fs::path& d) {
         return Thrown([&] { WriteScheme(OneBlock(kAmplifier, "new"), d / "plant.shm"); });
       }},
      // A save without descriptions deletes the old descriptions file, but only once the scheme
      // itself is in place.
      {"SchemeSaveDroppingDescriptions", "plant.shm", 1,
       [](const fs::path& d) { WriteScheme(OneBlock(kAperiodic, "old"), d / "plant.shm"); },
       [](const fs::path& d) {
         return Thrown([&] { WriteScheme(OneBlock(kAmplifier, ""), d / "plant.shm"); });
       }},
      {"BlockFile", "part.blk", 1,
       [](const fs::path& d) {
         WriteBlockFile(OneBlock(kAperiodic, ""), d / "part.blk", {4, 4, 7, 6});
       },
       [](const fs::path& d) {
         return Thrown([&] {
           WriteBlockFile(OneBlock(kAmplifier, ""), d / "part.blk", {4, 4, 7, 6});
         });
       }},
      {"PointsFile", "curve.pnt", 1,
       [](const fs::path& d) {
         WritePointsFile(d / "curve.pnt", Curve{"OLD", {0.0, 1.0}, {2.0, 3.0}}, " Old", false);
       },
       [](const fs::path& d) {
         return Thrown([&] {
           WritePointsFile(d / "curve.pnt", Curve{"NEW", {0.0}, {5.0}}, " New", true);
         });
       }},
      {"Ini", "zarvex.ini", 1,
       [](const fs::path& d) { ProfileFile(d / "zarvex.ini").WriteString("Options", "A", "old"); },
       [](const fs::path& d) {
         ProfileFile ini(d / "zarvex.ini");
         return ini.WriteString("Options", "A", "new") ? std::string() : ini.LastWriteError();
       }},
      // The slots live in memory as well, so the first snapshot (a scheme and its descriptions,
      // the same bytes) is taken again before the second one fails at its scheme file: the first
      // stays in place and Undo stays as it was.
      {"UndoSnapshot", UndoSlots::SlotName(2), 3,
       [](const fs::path& d) { UndoSlots(d).Snapshot(OneBlock(kAperiodic, "old")); },
       [](const fs::path& d) {
         UndoSlots slots(d);
         slots.Snapshot(OneBlock(kAperiodic, "old"));
         const bool undoBefore = slots.UndoEnabled();
         std::string message = Thrown([&] { slots.Snapshot(OneBlock(kAmplifier, "new")); });
         if (slots.UndoEnabled() != undoBefore) message += " (the slots moved)";
         return message;
       }},
  };
}

// Names and bytes of everything in the folder.
std::map<std::string, std::vector<std::uint8_t>> Contents(const fs::path& dir) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path());
  }
  return files;
}

struct Fault {
  FileWriteStep step;
  const char* name;
};

constexpr Fault kSteps[] = {{FileWriteStep::kOpen, "Open"},
                            {FileWriteStep::kWrite, "Write"},
                            {FileWriteStep::kFlush, "Flush"},
                            {FileWriteStep::kClose, "Close"},
                            {FileWriteStep::kRename, "Rename"}};

class FileWriteFaultsTest : public ::testing::TestWithParam<std::tuple<std::size_t, Fault>> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zarvex-write-faults-" + std::to_string(::getpid()) + "-" +
            std::to_string(std::get<0>(GetParam())) + std::get<1>(GetParam()).name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(FileWriteFaultsTest, LeavesTheFolderAsItWasAndNamesTheFile) {
  const Writer writer = Writers()[std::get<0>(GetParam())];
  writer.before(dir_);
  const auto before = Contents(dir_);
  std::string message;
  {
    InjectedWriteFault fault(std::get<1>(GetParam()).step, writer.nth);
    message = writer.write(dir_);
    ASSERT_TRUE(fault.Fired());
  }
  EXPECT_NE(message.find((dir_ / writer.file).string()), std::string::npos) << message;
  EXPECT_EQ(Contents(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriterAndStep, FileWriteFaultsTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Writers().size()),
                                            ::testing::ValuesIn(kSteps)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, Fault>>& param) {
                           return Writers()[std::get<0>(param.param)].name +
                                  std::get<1>(param.param).name;
                         });

// The descriptions file is staged after the scheme and renamed after it: a failure while writing
// it, or at its rename once the new scheme is in place, leaves both old files as well.
TEST(FileWriteFaultsDescriptions, AFailedDescriptionsFileKeepsTheOldPair) {
  const fs::path dir =
      fs::temp_directory_path() / ("zarvex-write-faults-sdf-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteScheme(OneBlock(kAperiodic, "old"), dir / "plant.shm");
  const auto before = Contents(dir);
  for (const FileWriteStep step :
       {FileWriteStep::kOpen, FileWriteStep::kWrite, FileWriteStep::kFlush, FileWriteStep::kClose,
        FileWriteStep::kRename}) {
    InjectedWriteFault fault(step, 2);
    const std::string message =
        Thrown([&] { WriteScheme(OneBlock(kAmplifier, "new"), dir / "plant.shm"); });
    EXPECT_TRUE(fault.Fired());
    EXPECT_NE(message.find((dir / "plant.sdf").string()), std::string::npos) << message;
    EXPECT_EQ(Contents(dir), before);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zarvex
