/*
 * Keeps one scheme as encoded bytes plus its descriptions; a restore decodes into a fresh scheme
 * before handing its contents to the caller's.
 */
#include "app/main/snapshot_store.h"

#include "core/scheme/scheme_file.h"

namespace zarvex::app {

void MemorySnapshotStore::Take(const Scheme& scheme) {
  last_ = Snapshot{EncodeScheme(scheme), scheme.descriptions};
}

bool MemorySnapshotStore::RestoreLast(Scheme& scheme) {
  if (!last_) return false;
  Scheme restored;
  DecodeScheme(last_->bytes, restored);
  restored.descriptions = last_->descriptions;
  scheme.TakeContents(restored);
  return true;
}

}  // namespace zarvex::app
