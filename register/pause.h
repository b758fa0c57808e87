#pragma once

namespace zarvex::registration {

// Keeps the window alive while waiting: handles the application's events until at least ms
// milliseconds have passed.
void Pause(int ms);

}  // namespace zarvex::registration
