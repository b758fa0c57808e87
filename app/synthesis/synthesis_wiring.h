#pragma once

namespace zarvex {
class MethodRegistry;
}

namespace zarvex::app {

class WindowSet;

// The synthesis and quality methods in the registry, the tables of a PI or PID tuning shown in
// the window "Синтез регулятора".
void RegisterSynthesisWindows(MethodRegistry& registry, WindowSet& windows);

}  // namespace zarvex::app
