/*
 * Binds block kinds to the classes that run them: each function picks one class and hands the kind
 * on to MakeBlock, returning the block as an owning pointer to the base. The kind has to travel
 * along because several kinds can share a class, which then chooses its behaviour from the kind it
 * was built with.
 */
#include "core/blocks/families.h"
#include "core/blocks/nonlinear/memory_elements.h"
#include "core/blocks/nonlinear/selector_functions.h"
#include "core/blocks/nonlinear/shifted_relays.h"
#include "core/blocks/nonlinear/signum_relay.h"
#include "core/blocks/nonlinear/static_functions.h"

namespace zarvex {

std::unique_ptr<Block> MakeStaticFunction(const KindInfo& kind) {
  return MakeBlock<StaticFunction>(kind);
}

std::unique_ptr<Block> MakeImpulseElement(const KindInfo& kind) {
  return MakeBlock<ImpulseElement>(kind);
}

std::unique_ptr<Block> MakeMemoryDevice(const KindInfo& kind) {
  return MakeBlock<MemoryDevice>(kind);
}

std::unique_ptr<Block> MakePulseShaper(const KindInfo& kind) {
  return MakeBlock<PulseShaper>(kind);
}

std::unique_ptr<Block> MakeBacklash(const KindInfo& kind) {
  return MakeBlock<Backlash>(kind);
}

// The constructor looks the kind up in the relay table and throws std::out_of_range when it has no
// row.
std::unique_ptr<Block> MakeShiftedRelay(const KindInfo& kind) {
  return MakeBlock<ShiftedRelay>(kind);
}

std::unique_ptr<Block> MakePowerFunction(const KindInfo& kind) {
  return MakeBlock<PowerFunction>(kind);
}

std::unique_ptr<Block> MakeUniversalQuantiser(const KindInfo& kind) {
  return MakeBlock<UniversalQuantiser>(kind);
}

std::unique_ptr<Block> MakeQuadraticFunction(const KindInfo& kind) {
  return MakeBlock<QuadraticFunction>(kind);
}

std::unique_ptr<Block> MakeSignumRelay(const KindInfo& kind) {
  return MakeBlock<SignumRelay>(kind);
}

std::unique_ptr<Block> MakeComparator(const KindInfo& kind) {
  return MakeBlock<Comparator>(kind);
}

// One class serves both selectors; its Step asks for the kind to choose between largest and
// smallest.
std::unique_ptr<Block> MakeExtremumSelector(const KindInfo& kind) {
  return MakeBlock<ExtremumSelector>(kind);
}

std::unique_ptr<Block> MakeExtremumMemory(const KindInfo& kind) {
  return MakeBlock<ExtremumMemory>(kind);
}

}  // namespace zarvex
