#include "platform/ProgramArguments.h"
#include "platform/RecipeAddress.h"

namespace platform {

QStringList startArguments(int argc, char* argv[]) {
    return commandLineArguments(argc, argv);
}

std::string pageAddress() {
    return {};
}

void showFiguresInAddress(const std::function<std::string()>&) {}

}  // namespace platform
