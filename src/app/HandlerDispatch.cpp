#include "HandlerDispatch.h"

#include <exception>

#include "ErrorReport.h"

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ErrorReport::instance().report(error.what());
    } catch (...) {
        ErrorReport::instance().report("Unknown error");
    }
}
