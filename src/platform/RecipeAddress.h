#pragma once

#include <QStringList>
#include <functional>
#include <string>

namespace platform {

// Where a recipe link (link/recipe_link.h) reaches the program, and where the figures on the
// screen show as one.

// What the program was started with: on the desktop its command-line arguments, those Qt takes
// for itself left out (a link opened from a blog arrives as the one argument, through the
// program's URL scheme); in the browser the page's query (location.search), when it has one.
// Empty when there is nothing.
QStringList startArguments();

// The address a copied link starts with: in the browser the page's own (its origin and path);
// empty on the desktop, where the site's page for the calculator is a build setting.
std::string pageAddress();

// The figures on the screen as a link's query ("?comensales=4&…", or empty for none), made by
// `query` only where it is shown: in the browser the address bar shows it, so that a bookmark or
// a reload keeps the figures; nothing on the desktop.
void showFiguresInAddress(const std::function<std::string()>& query);

}  // namespace platform
