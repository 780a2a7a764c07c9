// The program's own start-up, through the same function main() calls, with the readiness
// watcher added right after show(): prints "ready" and exits once the window is painted and
// active.
#include "ReadyProbe.h"
#include "form/StartUp.h"
#include "form/Unit1.h"

int main(int argc, char* argv[]) {
    return runCalculator(argc, argv, [](TForm1& window) {
        // The watcher lives as long as the window; the probe exits from inside it.
        (new ReadyProbe(&window))->setParent(&window);
    });
}
