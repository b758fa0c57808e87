#pragma once

#include <functional>

#include "app/main/snapshot_store.h"

namespace zarvex::app {

// The snapshot the file commands take before they replace the scheme (Open) is also an undo
// snapshot, so that an Open can be undone like any other change.
class UndoSnapshotStore : public MemorySnapshotStore {
 public:
  void Take(const Scheme& scheme) override {
    MemorySnapshotStore::Take(scheme);
    if (beforeChange) beforeChange(scheme);
  }

  std::function<void(const Scheme&)> beforeChange;
};

}  // namespace zarvex::app
