#!/usr/bin/python3
"""The calculator's page in headless Chromium, served on 127.0.0.1 and driven through the
DevTools protocol with real mouse, key and touch input; results are read from the page's
accessibility tree, where Qt mirrors the window's captions.

    browser_check.py DIST_DIR [--screenshots FOLDER]

Each case prints "ok" or "FAIL" with what it saw; the closing line is "N passed, N failed" and
the exit code is 1 when any failed.
"""
import argparse
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Server  # noqa: E402
from webpage import Calculator  # noqa: E402

ENDED = "La calculadora se ha cerrado."


def need(amount):
    return f"Necesitas: {amount}gr"


def enter(calc, box, text):
    """Types into a box and presses Enter: editing is done when Enter is released."""
    calc.fill(box, text)
    calc.key("Enter")


def servings(calc, decimal):
    """The worked example: a recipe for 4 diners made for 6, 250 g of the first ingredient."""
    enter(calc, calc.box("Comensales Receta"), "4")
    enter(calc, calc.box("Tus Comensales"), "6")
    enter(calc, calc.box("1º Ingrediente"), "250")
    for text in (f"150{decimal}00", need(f"375{decimal}00")):
        calc.wait_text(text)


def case_servings_spanish(browser, url, _):
    servings(Calculator(browser.page(), url, "es-ES"), ",")


def case_servings_english(browser, url, _):
    servings(Calculator(browser.page(), url, "en-US"), ".")


def case_round_mould(browser, url, _):
    # 20 cm to 30 cm: (30 / 20)^2 = 2.25 times each amount (1 g at start-up); a press on a
    # caption ends the editing of the second box, as a click does on the desktop.
    calc = Calculator(browser.page(), url, "es-ES")
    enter(calc, calc.box("Molde Receta"), "20")
    calc.fill(calc.box("Tu Molde"), "30")
    calc.click(calc.control("1º Ingrediente gr.", roles=("textbox",)))
    calc.wait_text("2,25")
    calc.wait_text(need("2,25"))


def case_rectangular_mould(browser, url, _):
    # 20 x 10 to 30 x 20: 600 / 200 = 3 times each amount; Tab leaves the last box.
    calc = Calculator(browser.page(), url, "es-ES")
    # The captions "L" and "A": the recipe's mould first, then yours.
    for caption, nth, text in (("L", 0, "20"), ("A", 0, "10"), ("L", 1, "30")):
        enter(calc, calc.box(caption, nth), text)
    calc.fill(calc.box("A", 1), "20")
    calc.key("Tab")
    calc.wait_text("3,00")
    calc.wait_text(need("3,00"))


def dialog_text(calc):
    return next((t for t in calc.texts() if "Press Abort to kill the program" in t), None)


def case_invalid_entry_ok_then_abort(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    for caption in ("Comensales Receta", "Tus Comensales", "1º Ingrediente"):
        calc.box(caption)  # found while the mirror shows the window's captions
    enter(calc, calc.box("Comensales Receta"), "4x")
    calc.wait_until(lambda: dialog_text(calc), "the error dialog")
    assert "4x" in dialog_text(calc), dialog_text(calc)
    # The mirror does not place the dialog's buttons: the keyboard answers it, as a person may.
    calc.key("Space")  # OK, which has the focus
    calc.wait_until(lambda: not dialog_text(calc), "the dialog closing after OK")
    # The program goes on: the worked example still computes.
    servings(calc, ",")
    enter(calc, calc.box("Tus Comensales"), "6y")
    calc.wait_until(lambda: dialog_text(calc), "the error dialog, again")
    calc.key("Tab")  # from OK to Abort
    calc.key("Space")
    calc.wait_until(lambda: calc.page.evaluate(
        f"!document.getElementById('ended').hidden && document.body.innerText.includes('{ENDED}')"),
        "the page saying the program ended")


def case_division_by_zero(browser, url, _):
    # Enter answers the dialog as OK does, once: the dialog closes at the press, and the release
    # that follows must not finish the box's editing again (the same failure would reopen it).
    calc = Calculator(browser.page(), url, "es-ES")
    enter(calc, calc.box("Comensales Receta"), "0")
    calc.wait_until(lambda: dialog_text(calc), "the error dialog")
    assert "division by zero" in dialog_text(calc), dialog_text(calc)
    calc.key("Enter", hold=0.1)  # a person's press: the release comes a moment later
    calc.wait_until(lambda: not dialog_text(calc), "the dialog closing after Enter")
    time.sleep(1)
    assert not dialog_text(calc), "the dialog opened again after Enter"
    assert calc.page.evaluate("document.getElementById('ended').hidden"), "the program ended"
    # The box kept the focus: Enter there fails the same way again, and Escape counts as OK.
    calc.key("Enter")
    calc.wait_until(lambda: dialog_text(calc), "the error dialog, again")
    calc.key("Escape")
    calc.wait_until(lambda: not dialog_text(calc), "the dialog closing after Escape")
    time.sleep(0.5)
    assert not dialog_text(calc), "the dialog opened again after Escape"
    assert calc.page.evaluate("document.getElementById('ended').hidden"), "the program ended"


def open_menu_entry(calc, menu):
    """Opens a menu of the menu bar with a click and takes its first entry from the keyboard:
    the mirror does not place a menu's entries."""
    calc.click(calc.control(menu, roles=("menuitem",)))
    time.sleep(0.3)
    calc.key("Down")
    calc.key("Enter")


def case_menu_about(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    open_menu_entry(calc, "Sobre..")
    about = lambda: any(" - Ver 1." in text for text in calc.texts())  # noqa: E731
    calc.wait_until(about, "the about message")
    calc.key("Enter")
    calc.wait_until(lambda: not about(), "the about message closing")
    time.sleep(0.5)
    assert calc.page.evaluate("document.getElementById('ended').hidden"), "the program ended"


def case_menu_salir(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    open_menu_entry(calc, "Archivo")
    calc.wait_until(lambda: calc.page.evaluate(
        f"!document.getElementById('ended').hidden && document.body.innerText.includes('{ENDED}')"),
        "the page saying the program ended")
    calc.page.evaluate("document.getElementById('again').click()")
    calc.page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                       timeout=120, what="the program started again")


def case_phone_touch(browser, url, shots):
    # 390 x 844 with touch: the first tap on a box selects its text, so what is typed replaces it
    # (the first box has the focus from the start, but not yet the user's tap), and a tap on a
    # caption ends the editing (1 of yours for 4 in the recipe: 25 %; "41" or "14" would give
    # another figure). The window scrolls to the boxes past the screen's edge as the focus moves
    # there.
    calc = Calculator(browser.page(), url, "es-ES", touch=True, viewport=(390, 844))
    assert calc.page.evaluate("innerWidth") == 390, calc.page.evaluate("innerWidth")
    box = calc.box("Comensales Receta")
    assert box["xy"][0] < 390, box["xy"]
    calc.click(box)
    calc.type("4")
    calc.click(calc.control("1º Ingrediente", roles=("textbox",)))
    calc.wait_text("25,00")
    if shots:  # the README's picture of the page on a phone
        calc.screenshot(os.path.join(shots, "web-phone.png"))
    calc.click(box)
    calc.key("Tab")  # to "Tus Comensales", past the screen's right edge
    calc.type("6")
    calc.key("Enter")
    calc.wait_text("150,00")


def case_offline_second_visit(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    calc.page.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", timeout=60,
                       what="the service worker active")
    calc.page.wait_for("caches.keys().then(k => k.some(n => n.startsWith('zevoderaviz-')))",
                       what="the page's files kept")
    calc.page.send("Network.enable")
    calc.page.send("Network.emulateNetworkConditions", offline=True, latency=0,
                   downloadThroughput=-1, uploadThroughput=-1)
    calc.reload(url)
    servings(calc, ",")


CASES = [
    case_servings_spanish,
    case_servings_english,
    case_round_mould,
    case_rectangular_mould,
    case_invalid_entry_ok_then_abort,
    case_division_by_zero,
    case_menu_about,
    case_menu_salir,
    case_phone_touch,
    case_offline_second_visit,
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--screenshots")
    parser.add_argument("--only")
    args = parser.parse_args()
    server = Server(args.folder)
    passed = failed = 0
    try:
        for case in CASES:
            if args.only and args.only not in case.__name__:
                continue
            started = time.monotonic()
            browser = Browser()
            try:
                case(browser, server.url, args.screenshots)
                passed += 1
                print(f"ok   {case.__name__[5:]} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as error:  # one case's failure must not hide the others'
                failed += 1
                print(f"FAIL {case.__name__[5:]}: {error!r}", flush=True)
                traceback.print_exc()
            finally:
                browser.close()
    finally:
        server.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
