#include <QCoreApplication>

#include "platform/RecipeAddress.h"

namespace platform {

QStringList startArguments() {
    return QCoreApplication::arguments().mid(1);  // after the program's own name
}

std::string pageAddress() {
    return {};
}

void showFiguresInAddress(const std::function<std::string()>&) {}

}  // namespace platform
