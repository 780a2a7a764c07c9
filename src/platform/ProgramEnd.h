#pragma once

namespace platform {

// The program's end as the place it runs in sees it.

// The window has closed ("Salir", the close box): the program ends. On the desktop the event
// loop ends and main() returns 0. A page cannot end its process and its event loop never ends:
// the page hides the window and says so, with a button that starts the program again.
void endWithTheWindow();

// Ends the program at once, with exit code 0 and without a question or a further event (Abort in
// the error dialog, or an error while that dialog is open); the program keeps nothing, so
// nothing is lost. On the desktop the process ends here and this does not return. In the
// browser, ending the process would leave the page's runtime broken for the input still on its
// way (an uncaught exit, then faults): the program's windows go at once, the page says it has
// ended, and this returns to an event loop that has nothing left to deliver to.
void endProgramAtOnce();

}  // namespace platform
