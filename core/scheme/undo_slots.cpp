#include "core/scheme/undo_slots.h"

#include <system_error>

#include "core/scheme/file_io.h"
#include "core/scheme/scheme_file.h"

namespace zarvex {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPrefix = "~QozTmp";
constexpr const char* kExtension = ".tmp";

void RenameIfExists(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (fs::exists(from, ec)) fs::rename(from, to, ec);
}

}  // namespace

std::string UndoSlots::SlotName(int index) {
  return kPrefix + std::to_string(index) + kExtension;
}

fs::path UndoSlots::SlotPath(int index) const {
  return folder_ / SlotName(index);
}

fs::path UndoSlots::ClipboardPath() const {
  return folder_ / (std::string(kPrefix) + "C" + kExtension);
}

// A snapshot's descriptions file goes with it, so that a slot never pairs with the descriptions
// of the state that used to lie in it.
void UndoSlots::RemoveSlot(int index) const {
  RemoveFileIfExists(SlotPath(index));
  RemoveFileIfExists(DescriptionsPath(SlotPath(index)));
}

void UndoSlots::ShiftDown() {
  for (int k = 2; k <= kSlots; ++k) {
    RemoveSlot(k - 1);
    std::error_code ec;
    fs::rename(SlotPath(k), SlotPath(k - 1), ec);
    if (!ec) RenameIfExists(DescriptionsPath(SlotPath(k)), DescriptionsPath(SlotPath(k - 1)), ec);
    if (ec) failedRenames_.push_back(k);
  }
  --top_;
}

void UndoSlots::Snapshot(const Scheme& scheme) {
  if (shown_ <= top_) {
    // A change after Undo: the states newer than the one on screen are gone for good.
    for (int k = shown_; k <= kSlots; ++k)
      RemoveSlot(k);
    top_ = shown_ - 1;
  }
  if (top_ >= kSlots) ShiftDown();
  WriteScheme(scheme, SlotPath(top_ + 1));
  ++top_;
  shown_ = top_ + 1;
}

bool UndoSlots::Undo(Scheme& scheme) {
  const int target = shown_ - 1;
  if (target < 1 || !fs::exists(SlotPath(target))) return false;
  // Leaving the newest state: it is kept in slot 0 for Redo, with any edits made since the last
  // snapshot.
  if (shown_ == top_ + 1) WriteScheme(scheme, SlotPath(0));
  ReadScheme(scheme, SlotPath(target));
  shown_ = target;
  return true;
}

bool UndoSlots::Redo(Scheme& scheme) {
  if (shown_ > top_) return false;
  const int target = shown_ + 1;
  ReadScheme(scheme, SlotPath(target <= top_ ? target : 0));
  shown_ = target;
  return true;
}

void UndoSlots::RemoveFiles() const {
  for (int k = 0; k <= kSlots; ++k)
    RemoveSlot(k);
  for (const char* name : {"C", "U", "R"}) {
    RemoveFileIfExists(folder_ / (std::string(kPrefix) + name + kExtension));
  }
}

}  // namespace zarvex
