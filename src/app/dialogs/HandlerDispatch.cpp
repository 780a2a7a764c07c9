#include "HandlerDispatch.h"

#include <optional>
#include <string>

#include "ErrorReport.h"
#include "form/error_report.h"

bool runHandler(const std::function<void()>& handler, std::function<void()> afterOk) {
    const std::optional<std::string> failure = form::failureOf(handler);
    if (!failure) return true;
    ErrorReport::instance().report(*failure, std::move(afterOk));
    return false;
}
