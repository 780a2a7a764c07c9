#pragma once

namespace platform {

// A page cannot end its process: when the program ends (Abort, "Salir", the window closed), the
// page hides the window and says so, with a button that starts the program again.
void showProgramEnded();

}  // namespace platform
