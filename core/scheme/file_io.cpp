#include "core/scheme/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/blocks/payload.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

InjectedWriteFault* activeFault = nullptr;

std::string Describe(const std::error_code& ec) {
  return ec ? ec.message() : "I/O error";
}

// The system's reason for the last failed call, or the reason an injected fault stands for.
[[noreturn]] void Fail(int error, const fs::path& target) {
  throw SchemeFileError(std::strerror(error != 0 ? error : EIO), target.string());
}

// The temporary is created exclusively, so two writers of one file never share it.
int OpenTemporaryBeside(const fs::path& target, fs::path& temporary) {
  std::random_device rd;
  for (int attempt = 0;; ++attempt) {
    temporary = target.parent_path() /
                ("." + target.filename().string() + ".tmp" + std::to_string(rd() % 1000000U));
    if (InjectedWriteFault::FailsAt(FileWriteStep::kOpen)) Fail(EACCES, target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) Fail(errno, target);
  }
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// An old file kept aside under a fresh name beside it, and put back on request.
class KeptOldFile {
 public:
  explicit KeptOldFile(fs::path target) : target_(std::move(target)) {
    std::error_code ec;
    if (!fs::exists(target_, ec)) return;
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
      fs::path candidate = target_.parent_path() / ("." + target_.filename().string() + ".old" +
                                                    std::to_string(rd() % 1000000U));
      if (fs::exists(candidate, ec)) continue;
      fs::create_hard_link(target_, candidate, ec);
      if (ec) fs::copy_file(target_, candidate, ec);
      if (ec) throw SchemeFileError(Describe(ec), target_.string());
      kept_ = std::move(candidate);
      return;
    }
    throw SchemeFileError("No free name for a copy of the old file", target_.string());
  }
  KeptOldFile(KeptOldFile&&) = default;
  KeptOldFile& operator=(KeptOldFile&&) = default;
  KeptOldFile(const KeptOldFile&) = delete;
  KeptOldFile& operator=(const KeptOldFile&) = delete;

  // The target as it was: the old file again, or none when there was none.
  void PutBack() {
    std::error_code ignored;
    if (kept_.empty()) {
      fs::remove(target_, ignored);
    } else {
      // A rename between two links of one file does nothing, so the link may still be there
      // when the target was never replaced.
      fs::rename(kept_, target_, ignored);
      fs::remove(kept_, ignored);
      kept_.clear();
    }
  }
  void Discard() {
    std::error_code ignored;
    if (!kept_.empty()) fs::remove(kept_, ignored);
    kept_.clear();
  }

 private:
  fs::path target_;
  fs::path kept_;
};

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    throw SchemeFileError(fs::exists(path, ec) ? "Not a file" : "File not found", path.string());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SchemeFileError(std::strerror(errno), path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) throw SchemeFileError("Read error", path.string());
  return bytes;
}

StagedFile::StagedFile(fs::path target, std::span<const std::uint8_t> bytes)
    : target_(std::move(target)) {
  const int fd = OpenTemporaryBeside(target_, temporary_);
  int error = 0;
  // An injected write failure stands for a disk that fills up part way.
  const bool injectedWrite = InjectedWriteFault::FailsAt(FileWriteStep::kWrite);
  if (!WriteAll(fd, injectedWrite ? bytes.first(bytes.size() / 2) : bytes) || injectedWrite) {
    error = injectedWrite ? ENOSPC : errno;
  } else if (InjectedWriteFault::FailsAt(FileWriteStep::kFlush)) {
    error = EIO;
  } else if (::fsync(fd) != 0) {
    error = errno;
  }
  // A close can report a delayed write error (on a network disk, say), so it is checked too.
  const bool injectedClose = InjectedWriteFault::FailsAt(FileWriteStep::kClose);
  if (::close(fd) != 0 || injectedClose) {
    if (error == 0) error = injectedClose ? EIO : errno;
  }
  if (error != 0) {
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    Fail(error, target_);
  }
}

StagedFile::~StagedFile() {
  if (committed_) return;
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

void StagedFile::Commit() {
  std::error_code ec;
  if (InjectedWriteFault::FailsAt(FileWriteStep::kRename)) {
    ec = std::make_error_code(std::errc::permission_denied);
  } else {
    fs::rename(temporary_, target_, ec);
  }
  if (ec) throw SchemeFileError(Describe(ec), target_.string());
  committed_ = true;
}

void CommitTogether(std::span<StagedFile* const> files, std::span<const fs::path> drops) {
  std::vector<KeptOldFile> kept;
  kept.reserve(files.size() + drops.size());
  try {
    for (StagedFile* file : files)
      kept.emplace_back(file->Target());
    for (const fs::path& drop : drops)
      kept.emplace_back(drop);
    for (StagedFile* file : files)
      file->Commit();
    for (const fs::path& drop : drops)
      RemoveFileIfExists(drop);
  } catch (const SchemeFileError&) {
    for (KeptOldFile& old : kept)
      old.PutBack();
    throw;
  }
  for (KeptOldFile& old : kept)
    old.Discard();
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  StagedFile(path, bytes).Commit();
}

void WriteFileAtomically(const fs::path& path, std::string_view text) {
  WriteFileAtomically(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void RemoveFileIfExists(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw SchemeFileError(Describe(ec), path.string());
}

InjectedWriteFault::InjectedWriteFault(FileWriteStep step, int nth) : step_(step), remaining_(nth) {
  activeFault = this;
}

InjectedWriteFault::~InjectedWriteFault() {
  activeFault = nullptr;
}

bool InjectedWriteFault::FailsAt(FileWriteStep step) {
  InjectedWriteFault* fault = activeFault;
  if (fault == nullptr || fault->step_ != step || fault->remaining_ <= 0) return false;
  if (--fault->remaining_ > 0) return false;
  fault->fired_ = true;
  return true;
}

}  // namespace zarvex
