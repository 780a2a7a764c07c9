#include "HandlerDispatch.h"

#include <exception>

#include "ErrorReport.h"
#include "numbers/errors.h"

bool runHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const numbers::EntryError& error) {
        // The whole message: a NUL the user pasted into the box would end what() there.
        ErrorReport::instance().report(error.message());
    } catch (const std::exception& error) {
        ErrorReport::instance().report(error.what());
    } catch (...) {
        ErrorReport::instance().report("Unknown error");
    }
    return false;
}
