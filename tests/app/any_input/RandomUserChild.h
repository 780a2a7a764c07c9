#pragma once

// The child process of the random-input test: the real window with a random user, from a seed.
// Arguments: --child SEED RUN EVENTS. It prints "may end at event N" before each event that
// could end the program, "event loop ended" if "Salir" ends the event loop, "done N" when all
// N events are delivered, and "FAIL ..." with exit code 1 on a fault.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "RandomUser.h"
#include "form/StartUp.h"
#include "form/Unit1.h"
#include "platform/OpenAddress.h"

namespace random_child {

// The separators of a run, one of the pairs a locale can give, the same one twice included.
inline numbers::NumberFormat separators = {'.', ','};
inline numbers::NumberFormat chosenSeparators() {
    return separators;
}

// Nothing is launched: the address is taken, or refused, and nothing else happens.
inline bool noBrowser(std::string_view) {
    return true;
}

}  // namespace random_child

inline int runRandomUserChild(int argc, char* argv[]) {
    if (argc < 5) return 2;
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t run = std::strtoull(argv[3], nullptr, 10);
    const int events = std::atoi(argv[4]);

    QApplication app(argc, argv);
    std::seed_seq mix{seed & 0xffffffffu, seed >> 32, run};
    std::mt19937_64 choose(mix);
    const numbers::NumberFormat pairs[] = {
        {'.', ','}, {',', '.'}, {',', ' '}, {'.', '.'}, {',', '\''}};
    random_child::separators = pairs[choose() % std::size(pairs)];
    platform::setAddressOpener(&random_child::noBrowser);
    prepareApplication();

    TForm1 form(&random_child::chosenSeparators);
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::printf("FAIL the window never became active\n");
        return 1;
    }
    RandomUser user(form, choose(), random_child::separators);
    QElapsedTimer clock;
    clock.start();
    // One tick per event, each a timer of its own, due before the event is delivered: a
    // timer does not fire again while its handler runs. QTest's key and mouse functions
    // process pending events too, inside the event they deliver:
    // a tick due there waits for the event to end, or every tick would run inside the one
    // before and the stack would grow with each event (on Windows, whose dispatcher sends
    // posted events there each time, past its 1 MB within a hundred events).
    int steppingAt = -1;  // the event-loop level of the event being delivered, or -1
    std::function<void()> tick = [&] {
        const int level = QThread::currentThread()->loopLevel();
        if (level <= steppingAt) {  // inside an event, not in a loop of its own
            QTimer::singleShot(0, &form, tick);
            return;
        }
        if (user.events() < events) {
            QTimer::singleShot(0, &form, tick);
            const int outer = std::exchange(steppingAt, level);
            user.step();
            steppingAt = outer;
        } else if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            std::printf("done %d events in %lld ms\n", user.events(), clock.elapsed());
            std::fflush(stdout);
            std::_Exit(0);  // the work is done; what follows is Qt's own shutdown
        } else {
            QTimer::singleShot(0, &form, tick);
            QWidget* open = QApplication::activePopupWidget();
            (open ? open : QApplication::activeModalWidget())->close();
        }
    };
    QTimer::singleShot(0, &form, tick);
    QApplication::exec();
    std::printf("event loop ended\n");
    std::fflush(stdout);
    if (form.isVisible()) user.fail(QStringLiteral("the event loop ended with the window open"));
    return 0;
}
