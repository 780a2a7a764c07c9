#pragma once

#include <functional>

class TForm1;

// The program from start to end: the platform's preparations, the application, the one window
// Form1 shown (it reads the user's separators) with the recipe link it was started with, and the
// event loop until the window closes. Returns the event loop's exit code. argc and argv are
// main()'s: the words after the program's name are the program's own (on Windows read again
// from the process's command line, platform/ProgramArguments.h), and Qt gets the name alone.
// `whenShown` runs once, right after the window is shown (the start-up benchmark watches the
// very same start-up through it).
int runCalculator(int argc, char* argv[], const std::function<void(TForm1&)>& whenShown = {});

// What start-up does before the window is built: the resources, the application's title
// ("ZEVODERAVIZ", which every dialog of the program carries), its icon and Qt's Spanish texts.
void prepareApplication();

// Loads Qt's own Spanish texts (part of prepareApplication; once per process).
void speakQtInSpanish();
