#pragma once

// What start-up does before the window is built: the application's title ("ZEVODERAVIZ", which
// every dialog of the program carries), its icon, and the first reading of the user's number
// separators.
void prepareApplication();
