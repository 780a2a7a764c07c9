#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include "platform/SettingsChanges.h"

namespace platform {
namespace {

// Sees the messages of all the program's windows before Qt handles them; it leaves the
// application's filters when it is destroyed with its owner.
class SettingsChangeFilter : public QObject, public QAbstractNativeEventFilter {
  public:
    SettingsChangeFilter(QObject* owner, std::function<void()> changed)
        : QObject(owner), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
            changed_();
        return false;  // Qt and the other windows hear of it too
    }

  private:
    std::function<void()> changed_;
};

}  // namespace

void watchSettingsChanges(QObject* owner, std::function<void()> changed) {
    new SettingsChangeFilter(owner, std::move(changed));
}

}  // namespace platform
