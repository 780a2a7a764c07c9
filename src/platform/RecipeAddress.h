#pragma once

#include <QStringList>
#include <functional>
#include <string>

namespace platform {

// Where a recipe link (link/recipe_link.h) reaches the program, and where the figures on the
// screen show as one.

// What the program was started with: on the desktop every word of its command line after the
// program's name (ProgramArguments.h; a link opened from a blog arrives as the one word, through
// the program's URL scheme), none of which Qt sees; in the browser the page's query
// (location.search), when it has one. Empty when there is nothing. Call it with main()'s argc
// and argv before the QApplication is built.
QStringList startArguments(int argc, char* argv[]);

// The address a copied link starts with: in the browser the page's own (its origin and path);
// empty on the desktop, where the site's page for the calculator is a build setting.
std::string pageAddress();

// The figures on the screen as a link's query ("?comensales=4&…", or empty for none), made by
// `query` only where it is shown: in the browser the address bar shows it, so that a bookmark or
// a reload keeps the figures; nothing on the desktop.
void showFiguresInAddress(const std::function<std::string()>& query);

}  // namespace platform
