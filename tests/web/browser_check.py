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
import re
import subprocess
import sys
import tempfile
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


def case_typing_at_start(browser, url, _):
    # The focus starts in the recipe's diners, its text selected: "4" typed straight away, with
    # no click, replaces its 1, and Tus Comensales keeps its 1 (25 %, not 1.400 % for "14").
    calc = Calculator(browser.page(), url, "es-ES", screen_reader=False)
    calc.type("4")
    calc.key("Enter")
    calc.enable_screen_reader()
    for text in ("25,00", need("0,25")):
        calc.wait_text(text)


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
    after_the_end(calc)


def after_the_end(calc):
    """Input that comes after the end reaches nothing: a key, and a click where the window was
    (the console, checked after every case, stays empty)."""
    calc.key("Enter")
    calc.press_at(1300, 800)  # away from the notice and its button
    time.sleep(0.5)
    assert calc.page.evaluate("!document.getElementById('ended').hidden"), "the notice went"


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


def open_menu_entry(calc, menu, nth=0):
    """Opens a menu of the menu bar with a click and takes its entry nth (from 0, separators not
    counted) from the keyboard: the mirror does not place a menu's entries."""
    calc.click(calc.control(menu, roles=("menuitem",)))
    time.sleep(0.3)
    for _ in range(nth + 1):
        calc.key("Down")
    calc.key("Enter")


def title_bar_icons(calc):
    """The pictures at the left of the title bars the page shows (Qt draws its windows' frames
    in the page, inside shadow roots): the program's icon is a PNG, Qt's own logo an SVG."""
    return calc.page.evaluate("""(() => {
        const found = [];
        const walk = root => root.querySelectorAll('*').forEach(element => {
            if (element.matches('.title-bar > .image-button:not(.action-button) > img') &&
                element.getBoundingClientRect().width > 0)
                found.push(element.getAttribute('src').split(';')[0]);
            if (element.shadowRoot) walk(element.shadowRoot);
        });
        walk(document);
        return found;
    })()""")


def case_menu_about(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    open_menu_entry(calc, "Sobre..")
    about = lambda: any(" - Ver 1." in text for text in calc.texts())  # noqa: E731
    calc.wait_until(about, "the about message")
    # The first dialog's title bar shows the program's icon, which the page's windows get only
    # as that dialog shows (src/platform/WindowIconWeb.cpp).
    assert title_bar_icons(calc) == ["data:image/png"], title_bar_icons(calc)
    calc.key("Enter")
    calc.wait_until(lambda: not about(), "the about message closing")
    time.sleep(0.5)
    assert calc.page.evaluate("document.getElementById('ended').hidden"), "the program ended"


def case_menu_salir(browser, url, _):
    calc = Calculator(browser.page(), url, "es-ES")
    open_menu_entry(calc, "Archivo", 1)  # below "Copiar enlace"
    calc.wait_until(lambda: calc.page.evaluate(
        f"!document.getElementById('ended').hidden && document.body.innerText.includes('{ENDED}')"),
        "the page saying the program ended")
    after_the_end(calc)
    # Clicked a moment later: the click reloads the page, which would cut this evaluation short.
    calc.page.evaluate("setTimeout(() => document.getElementById('again').click(), 0)")
    calc.page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                       timeout=120, what="the program started again")


def case_recipe_link(browser, url, _):
    # A blog's link: the page opens with the recipe's figures in its boxes, in the reader's
    # separators, and each section the link names computed.
    calc = Calculator(browser.page(), url + "?comensales=4&tus=6&g=250.5&molde=20&tumolde=30",
                      "es-ES")
    for text in ("150,00", need("375,75"), "2,25"):
        calc.wait_text(text)
    # A figure typed and confirmed: the address bar follows the figures, and a reload keeps them.
    enter(calc, calc.box("Tus Comensales"), "8")
    calc.wait_text("200,00")
    search = calc.page.evaluate("location.search")
    assert search.startswith("?comensales=4&tus=8&g=250.5,1,1&molde=20&tumolde=30&"), search
    calc.reload()
    for text in ("200,00", need("501,00"), "2,25"):
        calc.wait_text(text)
    # "Copiar enlace": the page's own address with the figures, shown in the message.
    open_menu_entry(calc, "Archivo", 0)
    copied = lambda: next((t for t in calc.texts() if t.startswith("Enlace copiado")), None)  # noqa: E731
    calc.wait_until(copied, "the message with the copied link")
    href = calc.page.evaluate("location.href")
    assert copied().endswith(href), (copied(), href)
    calc.key("Enter")
    calc.wait_until(lambda: not copied(), "the message closing")
    # A faulty link: its message, opened as the window first shows, has the program's icon too.
    calc = Calculator(browser.page(), url + "?comensales=4x", "es-ES")
    problem = lambda: next((t for t in calc.texts() if t.startswith("No se ha podido abrir")),  # noqa: E731
                           None)
    calc.wait_until(problem, "the message about the faulty link")
    assert title_bar_icons(calc) == ["data:image/png"], title_bar_icons(calc)
    # The 640 characters are the whole address's, as on the desktop, not the query's alone.
    for length, opens in ((640, True), (641, False)):
        calc = Calculator(browser.page(), long_address(url, length), "es-ES")
        if opens:
            calc.wait_text("25,00")
        else:
            calc.wait_until(lambda: any(f"tiene {length} caracteres" in t for t in calc.texts()),
                            "the message about the long link")


def long_address(url, length):
    """The page's address with figures that make it `length` characters long."""
    base = url + "?comensales=4&g="
    last = length - len(base) - 2 * 200 - 2  # after two figures of 200 and their commas
    assert 1 <= last <= 255, last  # the entry rule's longest figure
    return base + ",".join("0" * (n - 1) + "1" for n in (200, 200, last))


# The phone screens the page is checked on, in CSS pixels, each with touch at a pixel ratio of 2.
PHONES = [(360, 640), (390, 844), (412, 915), (430, 932), (844, 390)]
BOXES = ["edit1", "edit2", "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6", "Edit7",
         "Edit8", "Edit9", "Edit10", "Cuad_1", "Cuad_2", "Cuad_3", "Cuad_4", "Cuad_5", "Cuad_6",
         "Cuad_7"]
NEVER_SEEN = {"Label29"}  # cut off by its group box by design


def check_inside(calc, width, what):
    """Every box and caption of the window inside the screen's width, the page no wider than
    the screen, and every box tall enough for a fingertip."""
    assert calc.page.evaluate("document.documentElement.scrollWidth") <= width, what
    places = calc.places()
    assert set(BOXES) <= set(places), f"{what}: the page shows {sorted(places)}"
    for name, (left, _, w, h) in places.items():
        if name in NEVER_SEEN:
            continue
        assert left >= 0 and left + w <= width + 0.5, f"{what}: {name} from {left} to {left + w}"
    for name in BOXES:
        assert places[name][3] >= 44, f"{what}: {name} is {places[name][3]} px tall"


def tap_box(calc, caption, nth=0):
    """Taps a box by its caption, where the window shows it now."""
    calc.boxes.clear()
    calc.click(calc.box(caption, nth))


def tap_caption(calc, caption, nth=0):
    calc.click(calc.control(caption, nth, roles=("textbox",)))


def swipe_up(calc, distance):
    """A finger that slides up the middle of the screen: the window scrolls its column."""
    width, height = calc.page.evaluate("[innerWidth, innerHeight]")
    x, y = width / 2, height * 0.75
    calc.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    for step in range(1, 11):
        time.sleep(0.02)
        calc.page.send("Input.dispatchTouchEvent", type="touchMove",
                       touchPoints=[{"x": x, "y": y - distance * step / 10}])
    calc.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    time.sleep(0.3)


def case_phone_screens(browser, url, _):
    # Each phone screen as the page opens: one column, nothing past the right edge, boxes for
    # a fingertip.
    page = browser.page()
    for width, height in PHONES:
        calc = Calculator(page, url, "es-ES", touch=True, viewport=(width, height), scale=2)
        assert calc.page.evaluate("innerWidth") == width
        check_inside(calc, width, f"{width} x {height}")


def case_phone_worked_examples(browser, url, shots):
    # 390 x 844: each section's worked example typed by taps, its result inside the width; the
    # phone's keyboard asked for decimal figures; a turn to landscape and back keeps every
    # figure.
    calc = Calculator(browser.page(), url, "es-ES", touch=True, viewport=(390, 844), scale=2)
    tap_box(calc, "Comensales Receta")
    target = calc.key_target()
    assert target["inputmode"] == "decimal" and target["enterkeyhint"] == "done", target
    assert target["label"] == "Comensales Receta" and target["fontSize"] >= 16, target
    calc.type("4")
    tap_box(calc, "Tus Comensales")
    assert calc.key_target()["label"] == "Tus Comensales", calc.key_target()
    calc.type("6")
    tap_box(calc, "1º Ingrediente")
    calc.type("250")
    tap_caption(calc, "2º Ingrediente")  # a caption ends the editing, as a click does
    calc.wait_text(need("375,00"))
    calc.wait_text("150,00")
    if shots:  # the README's picture of the page on a phone
        calc.screenshot(os.path.join(shots, "web-phone.png"))
    places = calc.places()
    for name in ("Result0", "Result1"):
        left, _, w, _ = places[name]
        assert left >= 0 and left + w <= 390, (name, places[name])

    # The round moulds: 20 cm to 30 cm, 2.25 times each amount; the column slid up to them.
    swipe_up(calc, 400)
    tap_box(calc, "Molde Receta")
    calc.type("20")
    tap_box(calc, "Tu Molde")
    calc.type("30")
    tap_caption(calc, "1º Ingrediente gr.")
    calc.wait_text(need("2,25"))
    # The rectangular moulds: 20 x 10 to 30 x 20, 3 times; the keyboard's Enter finishes.
    swipe_up(calc, 400)
    for caption, nth, text in (("L", 0, "20"), ("A", 0, "10"), ("L", 1, "30"), ("A", 1, "20")):
        tap_box(calc, caption, nth)
        calc.type(text)
    calc.key("Enter")
    calc.wait_text(need("3,00"))
    check_inside(calc, 390, "after the examples")

    # Turned to landscape and back: every figure stays, and the boxes still hold theirs (Enter
    # in the last box computes the same again).
    calc.resize(844, 390)
    time.sleep(1)
    check_inside(calc, 844, "turned to landscape")
    if shots:
        calc.screenshot(os.path.join(shots, "web-phone-landscape.png"))
    calc.resize(390, 844)
    time.sleep(1)
    check_inside(calc, 390, "turned back")
    for text in ("150,00", need("375,00"), need("2,25"), need("3,00")):
        calc.wait_text(text)
    calc.key("Enter")
    calc.wait_text(need("3,00"))


def case_phone_keyboard_keeps_the_box_in_view(browser, url, _):
    # The on-screen keyboard makes the page shorter: the box being typed into stays in view.
    # Your round mould's box, low on the screen: 30 cm where the recipe's is 18 cm makes every
    # amount (30 / 18)^2 = 2.78 times as much.
    calc = Calculator(browser.page(), url, "es-ES", touch=True, viewport=(390, 844), scale=2)
    _, top, _, _ = calc.places()["Edit7"]
    assert top > 420, ("Edit7 already above the keyboard", top)
    tap_box(calc, "Tu Molde")
    calc.resize(390, 420)  # the keyboard takes the lower half
    time.sleep(1)
    _, top, _, h = calc.places()["Edit7"]
    assert 0 <= top and top + h <= 420, ("Edit7", top, h)
    calc.type("30")
    calc.key("Enter")
    calc.wait_text("2,78")


def case_desktop_arrangement(browser, url, _):
    # A desktop browser 1000 x 600: the stored arrangement, the sections side by side.
    calc = Calculator(browser.page(), url, "es-ES", viewport=(1000, 600))
    places = calc.places()
    assert places["Label2"][0] > places["edit1"][0], ("Tus Comensales", places["Label2"])
    assert abs(places["Label2"][1] - places["Label1"][1]) < 2, (places["Label1"], places["Label2"])
    assert places["GroupBox1"][0] > places["GroupBox2"][0] + places["GroupBox2"][2] - 5
    assert calc.page.evaluate("document.documentElement.scrollWidth") <= 1000


def case_download_progress(browser, url, _):
    # On a slow network the page counts the program's download in Spanish, then starts it.
    page = browser.page()
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions", offline=False, latency=20,
              downloadThroughput=2_000_000, uploadThroughput=1_000_000)
    page.send("Page.enable")
    page.send("Page.navigate", url=url)
    seen = page.wait_for("""(function () {
        var text = document.getElementById("progress-text");
        var match = text && /Descargando la calculadora: (\\d+)\\s%/.exec(text.textContent);
        return match && Number(match[1]) > 0 && Number(match[1]) < 100 ? text.textContent : null;
    })()""", timeout=60, what="the download's percentage")
    assert 0 < float(page.evaluate("document.getElementById('progress').value")) < 1, seen
    page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                  timeout=180, what="the program's window after the download")


def case_download_fails_and_retries(browser, url, _):
    # The program cannot be downloaded: the Spanish message, and a button that tries again.
    page = browser.page()
    page.send("Network.enable")
    page.send("Network.setBlockedURLs", urls=["*zevoderaviz.wasm"])
    page.expected_problems.append(r"zevoderaviz\.wasm")  # the browser says it was refused
    page.send("Page.enable")
    page.send("Page.navigate", url=url)
    page.wait_for("(function (problem, retry) { return problem && retry && !problem.hidden && "
                  "!retry.hidden; })(document.getElementById('problem'), "
                  "document.getElementById('retry'))", timeout=60,
                  what="the message that the download failed")
    text = page.evaluate("document.getElementById('problem-text').textContent")
    assert text.startswith("No se ha podido cargar la calculadora."), text
    page.send("Network.setBlockedURLs", urls=[])
    page.evaluate("setTimeout(() => document.getElementById('retry').click(), 0)")  # it reloads
    page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                  timeout=120, what="the program's window after trying again")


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


def words(text):
    # Letters and figures, without the ordinal sign, which OCR reads as a digit.
    return re.findall(r"[0-9A-Za-zÁÉÍÓÚÑáéíóúñ,.:]+", text.replace("º", ""))


def read_back(picture, box):
    """The words OCR reads in a part of a picture of the page (Debian's tesseract, Spanish),
    box = (left, top, width, height) in the picture's pixels. The part goes to black and white,
    larger, first: the window's text is black, its backgrounds light blues."""
    left, top, width, height = (int(round(v)) for v in box)
    with tempfile.TemporaryDirectory() as folder:
        part = os.path.join(folder, "part.png")
        subprocess.run(["convert", picture, "-crop", f"{width}x{height}+{left}+{top}", "+repage",
                        "-colorspace", "Gray", "-threshold", "35%", "-bordercolor", "white",
                        "-border", "10", part], check=True)
        out = subprocess.run(["tesseract", part, "-", "-l", "spa", "--psm", "7"],
                             capture_output=True, text=True, check=True).stdout
    return set(words(out))


# Captions of the window read back from where the page draws them, by control: a group box's
# title is the top of its box.
DRAWN = {"Label12": "COMENSALES", "Label1": "Comensales Receta", "Label2": "Tus Comensales",
         "Label3": "1º Ingrediente", "Result0": "150,00", "Result1": need("375,00"),
         "Label6": "MOLDES", "GroupBox2": "Moldes Redondos",
         "GroupBox1": "Moldes Rectangulares o Cuadrados", "Label7": "Molde Receta",
         "Label8": "Tu Molde", "Label9": "1º Ingrediente gr.", "StaticText1": "Acceder al Blog",
         "StaticText2": "Ver Moldes"}


def unread_words(picture, place, caption, scale, title=False):
    """The words of caption that OCR does not read where the page shows its control."""
    left, top, width, height = place
    if title:
        height = 24
    box = ((left - 3) * scale, (top - 3) * scale, (width + 6) * scale, (height + 6) * scale)
    seen = read_back(picture, box)
    return [word for word in words(caption) if len(word) > 1 and word not in seen]


def case_page_draws_its_captions(browser, url, _):
    # The page draws every caption as the desktop does, glyph for glyph: each read back by OCR
    # from a screenshot at a pixel ratio of 2, after the servings example, where the page shows
    # its control. A glyph painted out must fail the same reading, so that a Qt that loses
    # glyphs ("omensales Receta") cannot pass it.
    scale = 2
    calc = Calculator(browser.page(), url, "es-ES", viewport=(1440, 900), scale=scale)
    servings(calc, ",")
    places = calc.places()
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "page.png")
        calc.screenshot(picture)
        unread = {name: missing for name, caption in DRAWN.items()
                  if (missing := unread_words(picture, places[name], caption, scale,
                                              title=name.startswith("GroupBox")))}
        assert not unread, f"the page does not draw {unread}"
        # "Comensales Receta" without its first letter, as the page looked when Qt lost glyphs.
        left, top, _, height = places["Label1"]
        cut = os.path.join(folder, "cut.png")
        subprocess.run(["convert", picture, "-fill", "#A4B3FB", "-draw",
                        f"rectangle {left * scale},{top * scale} {left * scale + 15},"
                        f"{(top + height) * scale}", cut], check=True)
        assert "Comensales" in unread_words(cut, places["Label1"], DRAWN["Label1"], scale), \
            "OCR still reads 'Comensales' with its C painted out"


CASES = [
    case_servings_spanish,
    case_page_draws_its_captions,
    case_servings_english,
    case_typing_at_start,
    case_round_mould,
    case_rectangular_mould,
    case_invalid_entry_ok_then_abort,
    case_division_by_zero,
    case_menu_about,
    case_menu_salir,
    case_recipe_link,
    case_phone_screens,
    case_phone_worked_examples,
    case_phone_keyboard_keeps_the_box_in_view,
    case_desktop_arrangement,
    case_download_progress,
    case_download_fails_and_retries,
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
                # Whatever the results, the console stays empty: no uncaught exception, no error.
                problems = browser.console_problems()
                assert not problems, "the console shows " + "; ".join(problems)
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
