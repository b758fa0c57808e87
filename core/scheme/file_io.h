#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace zarvex {

// Whole-file reads and writes for the program's files; failures throw SchemeFileError naming the
// file.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

// A file written in full beside its target (opened, written, flushed to the disk and closed) and
// put in its place by Commit, a rename. Until then the target is untouched; a staged file that
// is never committed is removed. Several staged files committed one after another replace a set
// of files together unless a rename itself fails in between.
class StagedFile {
 public:
  StagedFile(std::filesystem::path target, std::span<const std::uint8_t> bytes);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  void Commit();
  [[nodiscard]] const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  bool committed_ = false;
};

// Replaces a set of files as one: the staged files take their targets' places and the files to
// drop go, while every old file is kept aside (a hard link, or a copy where links are not
// possible) until all of it is done. A failure on the way puts every old file back and throws
// naming the file that failed.
void CommitTogether(std::span<StagedFile* const> files,
                    std::span<const std::filesystem::path> drops = {});

// Writes beside the target and renames over it, so a failed save never leaves a half-written
// file in place of a good one.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Deletes the file when it exists; a file that cannot be deleted is an error.
void RemoveFileIfExists(const std::filesystem::path& path);

// The steps of a write, at which a test can make the system refuse it.
enum class FileWriteStep { kOpen, kWrite, kFlush, kClose, kRename };

// While one lives, the nth write to reach `step` fails there as if the system had refused it
// (half of the bytes are written before a write fails). For tests of what a failed write leaves.
class InjectedWriteFault {
 public:
  explicit InjectedWriteFault(FileWriteStep step, int nth = 1);
  InjectedWriteFault(const InjectedWriteFault&) = delete;
  InjectedWriteFault& operator=(const InjectedWriteFault&) = delete;
  ~InjectedWriteFault();

  [[nodiscard]] bool Fired() const { return fired_; }
  // Called by the writer at each step; true when the step is to fail now.
  static bool FailsAt(FileWriteStep step);

 private:
  FileWriteStep step_;
  int remaining_;
  bool fired_ = false;
};

}  // namespace zarvex
