// In the browser the separators follow the browser's language: a change of it (the page's
// "languagechange" event) is passed on to whoever watches, for as long as the watch's owner lives.
#include <emscripten.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include "platform/SettingsChanges.h"

namespace platform {
namespace {

// One watch, a child of its owner: it goes with it.
class LanguageWatch : public QObject {
  public:
    LanguageWatch(QObject* owner, std::function<void()> changed)
        : QObject(owner), changed(std::move(changed)) {}
    const std::function<void()> changed;
};

QList<QPointer<LanguageWatch>>& watches() {
    static QList<QPointer<LanguageWatch>> all;
    return all;
}

}  // namespace

void watchSettingsChanges(QObject* owner, std::function<void()> changed) {
    static const bool listening = [] {
        EM_ASM({
            addEventListener(
                "languagechange", function() { Module._zevoderavizLanguageChanged(); });
        });
        return true;
    }();
    Q_UNUSED(listening);
    watches().append(new LanguageWatch(owner, std::move(changed)));
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void zevoderavizLanguageChanged() {
    auto& all = platform::watches();
    all.removeAll(nullptr);  // those whose owner has gone
    for (const QPointer<platform::LanguageWatch>& watch : QList(all))
        if (watch) watch->changed();
}
