#!/usr/bin/python3
"""The calculator's page in headless Chromium (DevTools protocol) and headless Firefox ESR
(WebDriver BiDi), served on 127.0.0.1, driven with real mouse, key and touch input and read
from its DOM: the scenarios the window plays too (tests/scenarios), the error dialog's keys,
the separators, five phone screens and a 320 px one, the iPhone's "Done", the links, a second
visit offline, the wake lock switch, and an empty console after every case.

    browser_check.py DIST_DIR [--browsers chromium,firefox] [--only TEXT] [--screenshots DIR]

Each case prints "ok" or "FAIL" with what it expected and what it read; the closing line is
"N passed, N failed" and the exit code is 1 when any failed.
"""
import argparse
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenarios  # noqa: E402
from browsers import ENGINES  # noqa: E402
from cdp import Server  # noqa: E402
from scenarios import Mismatch, check, click, js, play  # noqa: E402

READY = "document.documentElement?.dataset.state === 'ready'"
BOXES = ["edit1", "edit2", "Ingrediente_1", "Ingrediente_2", "Ingrediente_3", "Edit6", "Edit7",
         "Edit8", "Edit9", "Edit10", "Cuad_1", "Cuad_2", "Cuad_3", "Cuad_4", "Cuad_5", "Cuad_6",
         "Cuad_7"]
CAPTIONS = ["Label12", "Label1", "Label2", "Result0", "Label3", "Result1", "Label4", "Result2",
            "Label5", "Result3", "Label6", "Label7", "Label8", "Label16", "Label17", "Label18",
            "Label19", "Label30", "Label26", "Label27", "Label28", "StaticText1", "StaticText2",
            "Image1"]
SITE = "https://zevoderaviz.velbrano.es"
PHONES = [(360, 640), (390, 844), (412, 915), (430, 932), (844, 390)]


def need(amount):
    return f"Necesitas: {amount}gr"


def expect(condition, what):
    if not condition:
        raise Mismatch(what)


class Context:
    """What a case gets: the engine's tabs, opened on the page and ready, and the server."""

    def __init__(self, engine, server, shots):
        self.engine = engine
        self.server = server
        self.shots = shots
        self.tabs = []

    def tab(self, language="es-ES", touch=False, width=1280, height=800, scale=1, query="",
            before_load=None):
        tab = ENGINES[self.engine](language=language, touch=touch, width=width, height=height,
                                   scale=scale)
        self.tabs.append(tab)
        if before_load:
            before_load(tab)
        tab.open(self.server.url + query)
        ready(tab)
        return tab

    def close(self):
        problems = [problem for tab in self.tabs for problem in tab.console_problems()]
        for tab in self.tabs:
            tab.close()
        return problems


def ready(tab, timeout=30):
    try:
        tab.wait_for(READY, timeout=timeout, what="the page ready")
    except TimeoutError:
        state = tab.evaluate("document.documentElement.dataset.state")
        raise Mismatch(f"the page never became ready (data-state={state!r})") from None


# --- the scenarios -------------------------------------------------------------------------

def scenario_case(file, scenario):
    def case(ctx):
        tab = ctx.tab(language=scenario["language"])
        play(tab, scenario)
    case.__name__ = f"scenario {file}: {scenario['name']}"
    return case


# --- the error dialog's keys ---------------------------------------------------------------

def set_text(tab, box, text):
    """A test's setup, not a user's typing: a box's text put in place."""
    tab.evaluate(f"(e => {{ e.value = {js(text)}; }})(document.getElementById({js(box)}))")


def case_dialog_long_message(ctx):
    # A long paste: the message scrolls inside the dialog, which stays on the screen, the page
    # behind it takes no click, and Enter and Escape answer it from wherever its focus is.
    tab = ctx.tab(width=1280, height=800)
    long_text = "7" * 4000 + "x"
    set_text(tab, "edit1", long_text)
    tab.key("Enter")
    tab.wait_for(scenarios.DIALOG_OPEN, timeout=5, what="the error dialog")
    seen = tab.evaluate("""(() => {
        const d = document.getElementById("error-dialog"), r = d.getBoundingClientRect();
        const t = document.getElementById("error-text");
        const scrolls = e => e.scrollHeight > e.clientHeight + 1 &&
            ["auto", "scroll"].includes(getComputedStyle(e).overflowY);
        return {inside: r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight + 0.5 &&
                        r.right <= innerWidth + 0.5,
                scrolls: scrolls(t) || scrolls(d) || [...d.querySelectorAll("*")].some(scrolls),
                text: t.textContent.length, rect: [r.left, r.top, r.width, r.height]};
    })()""")
    expect(seen["inside"], f"the dialog reaches past the screen: {seen['rect']}")
    expect(seen["scrolls"], "the long message does not scroll inside the dialog")
    expect(seen["text"] > 4000, f"the dialog shows {seen['text']} characters")
    # A click on another box behind it: the page is inert, nothing moves or computes.
    x, y = tab.evaluate("(r => [r.left + 5, r.top + 5])(document.getElementById('Cuad_3')"
                        ".getBoundingClientRect())")
    tab.press(x, y)
    tab.release(x, y)
    time.sleep(0.2)
    expect(tab.evaluate(scenarios.DIALOG_OPEN), "a click behind the dialog closed it")
    active = tab.evaluate("document.activeElement?.id")
    expect(active != "Cuad_3", "a click behind the open dialog reached Cuad_3")
    # The focus on the message itself (a click in it), then Enter: OK.
    click(tab, "error-text")
    tab.key("Enter")
    tab.wait_for(f"!({scenarios.DIALOG_OPEN})", timeout=5, what="the dialog closing on Enter")
    check(tab, "focus", {"focus": "edit1"})
    # Again, the focus on Abort by Tab from OK, then Escape: OK still, nothing ends.
    tab.key("Enter")
    tab.wait_for(scenarios.DIALOG_OPEN, timeout=5, what="the error dialog again")
    tab.key("Tab")
    expect(tab.evaluate("document.activeElement?.closest('#error-dialog') !== null"),
           "Tab took the focus out of the open dialog")
    tab.key("Escape")
    tab.wait_for(f"!({scenarios.DIALOG_OPEN})", timeout=5, what="the dialog closing on Escape")
    expect(tab.evaluate(READY), "Escape ended the program")
    check(tab, "focus", {"focus": "edit1"})
    check(tab, "captions", {"captions": {"Result0": "---"}})


def case_dialog_default_and_description(ctx):
    # The dialog as readers meet it: described by its text, OK its default (the focus on OK
    # as it opens), the key O on it.
    tab = ctx.tab()
    click(tab, "edit2")
    tab.type("dos")
    tab.key("Enter")
    tab.wait_for(scenarios.DIALOG_OPEN, timeout=5, what="the error dialog")
    seen = tab.evaluate("""(() => {
        const d = document.getElementById("error-dialog");
        const described = (d.getAttribute("aria-describedby") || "").split(/\\s+/);
        const ok = document.getElementById("error-ok");
        return {described: described.includes("error-text"),
                focus: document.activeElement?.id,
                key: (ok.getAttribute("accesskey") || "").toLowerCase(),
                labelled: !!(d.getAttribute("aria-labelledby") || d.getAttribute("aria-label"))};
    })()""")
    expect(seen["described"], "the dialog is not described by #error-text")
    expect(seen["labelled"], "the dialog has no accessible name (its title ZEVODERAVIZ)")
    expect(seen["focus"] == "error-ok", f"the focus on {seen['focus']!r} as the dialog opens")
    tab.type("o")
    tab.wait_for(f"!({scenarios.DIALOG_OPEN})", timeout=5, what="the dialog closing on O")
    check(tab, "focus", {"focus": "edit2", "selected": True})


# --- separators ----------------------------------------------------------------------------

def servings_example(tab, decimal, thousands, touch=False):
    click(tab, "edit1", touch)
    tab.type("4")
    tab.key("Tab")
    tab.type("6")
    tab.key("Tab")
    tab.type(f"2500{decimal}5")
    tab.key("Enter")
    check(tab, "captions", {"captions": {"Result0": f"150{decimal}00",
                                         "Result1": need(f"3{thousands}750{decimal}75")}})


def case_separators_spanish(ctx):
    servings_example(ctx.tab(language="es-ES"), ",", ".")


def case_separators_english(ctx):
    servings_example(ctx.tab(language="en-US"), ".", ",")


def case_separators_follow_languagechange(ctx):
    # The browser's language changes while the page is open: figures read and written after it
    # use the new separators; captions already shown keep theirs.
    if ctx.engine != "chromium":
        return "skipped: Firefox takes its languages from its settings, which BiDi cannot change"
    tab = ctx.tab(language="es-ES")
    servings_example(tab, ",", ".")
    tab.evaluate("window.__languageChanges = 0, addEventListener('languagechange', "
                 "() => window.__languageChanges++), true")
    tab.set_language("en-US")
    if not tab.evaluate("window.__languageChanges"):
        # The emulation changes navigator.languages without the event a real change sends.
        tab.evaluate("dispatchEvent(new Event('languagechange')), true")
    # The focus is still in the first ingredient, its text selected after its Enter.
    tab.type("1000.5")
    tab.key("Enter")
    scenarios.no_dialog(tab, "Enter")
    check(tab, "captions", {"captions": {"Result0": "150,00", "Result1": need("1,500.75")}})


# --- phones --------------------------------------------------------------------------------

def layout(tab):
    return tab.evaluate(f"""(() => {{
        const place = id => {{
            const e = document.getElementById(id);
            if (!e) return null;
            const r = e.getBoundingClientRect(), s = getComputedStyle(e);
            return {{left: r.left + scrollX, right: r.right + scrollX, width: r.width,
                    height: r.height, font: parseFloat(s.fontSize),
                    inputmode: e.getAttribute("inputmode"), hint: e.getAttribute("enterkeyhint"),
                    label: e.labels && e.labels[0] ? e.labels[0].textContent.trim() : null}};
        }};
        const ids = {js(BOXES + CAPTIONS)}.concat(["MenuItem1", "MenuItem3", "keep-awake"]);
        return {{width: document.documentElement.clientWidth,
                scrollWidth: document.documentElement.scrollWidth,
                coarse: matchMedia("(pointer: coarse)").matches,
                places: Object.fromEntries(ids.map(id => [id, place(id)]))}};
    }})()""")


def check_phone_layout(tab, width, what, targets=True):
    seen = layout(tab)
    expect(seen["scrollWidth"] <= width,
           f"{what}: the page is {seen['scrollWidth']} px wide on a {width} px screen")
    missing = [name for name, place in seen["places"].items() if place is None and
               name != "keep-awake"]
    expect(not missing, f"{what}: no elements {missing}")
    outside = [f"{name} {p['left']:.0f}..{p['right']:.0f}" for name, p in seen["places"].items()
               if p and p["width"] > 0 and (p["left"] < -0.5 or p["right"] > width + 0.5)]
    expect(not outside, f"{what}: past the screen's {width} px: {outside}")
    if not targets:
        return seen
    expect(seen["coarse"], f"{what}: the browser does not report a coarse pointer")
    small = [f"{name} {seen['places'][name]['width']:.0f}x{seen['places'][name]['height']:.0f}"
             for name in BOXES + ["MenuItem1", "MenuItem3"]
             if seen["places"][name]["width"] < 44 or seen["places"][name]["height"] < 44]
    expect(not small, f"{what}: targets under 44 x 44 px: {small}")
    boxes = [seen["places"][name] for name in BOXES]
    expect(all(p["font"] >= 16 for p in boxes),
           f"{what}: box text under 16 px: {[p['font'] for p in boxes]}")
    expect(all(p["inputmode"] == "decimal" and p["hint"] == "done" for p in boxes),
           f"{what}: inputmode/enterkeyhint {[(p['inputmode'], p['hint']) for p in boxes]}")
    unlabelled = [name for name, p in zip(BOXES, boxes) if not p["label"]]
    expect(not unlabelled, f"{what}: boxes without a label: {unlabelled}")
    return seen


def case_phone_screens(ctx):
    for width, height in PHONES:
        tab = ctx.tab(touch=True, width=width, height=height, scale=2)
        expect(tab.evaluate("innerWidth") == width,
               f"the page's width is {tab.evaluate('innerWidth')} on a {width} px screen")
        expect(tab.evaluate("devicePixelRatio") == 2, "the pixel ratio is not 2")
        check_phone_layout(tab, width, f"{width} x {height}")


def tap(tab, element_id):
    click(tab, element_id, touch=True)


def case_phone_worked_examples(ctx):
    # 390 x 844, each section's worked example by taps: a tap into the next box, or on a
    # caption, ends the box's editing; the keyboard's Enter ends the last.
    tab = ctx.tab(touch=True, width=390, height=844, scale=2)
    for box, text in (("edit1", "4"), ("edit2", "6"), ("Ingrediente_1", "250")):
        tap(tab, box)
        check(tab, "focus", {"focus": box, "selected": True})
        tab.type(text)
    tap(tab, "Label4")
    check(tab, "captions", {"captions": {"Result0": "150,00", "Result1": need("375,00")}})
    if ctx.shots:
        tab.evaluate("scrollTo(0, 0), true")
        tab.screenshot(os.path.join(ctx.shots, f"web-phone-{ctx.engine}.png"))
    for box, text in (("Edit6", "20"), ("Edit7", "30")):
        tap(tab, box)
        tab.type(text)
    tap(tab, "Label9")
    check(tab, "captions", {"captions": {"Label16": "2,25", "Label17": need("2,25")}})
    for box, text in (("Cuad_1", "20"), ("Cuad_2", "10"), ("Cuad_3", "30"), ("Cuad_4", "20")):
        tap(tab, box)
        tab.type(text)
    tab.key("Enter")
    check(tab, "captions", {"captions": {"Label30": "3,00", "Label26": need("3,00")}})
    check_phone_layout(tab, 390, "after the examples")


def case_narrowest_screen(ctx):
    # 320 CSS px, as a small phone and as a 1280 px screen at 400 % zoom: one column, no
    # sideways scrolling, nothing cut at the right.
    tab = ctx.tab(touch=True, width=320, height=640, scale=2)
    check_phone_layout(tab, 320, "320 x 640 with touch")
    tab = ctx.tab(width=320, height=200, scale=4)
    check_phone_layout(tab, 320, "1280 x 800 at 400 %", targets=False)


def case_done_key_takes_the_focus(ctx):
    # An iPhone's decimal keypad has no Enter: its "Done" takes the focus from the box while
    # the page keeps it. The last figure is computed all the same.
    tab = ctx.tab(touch=True, width=390, height=844, scale=2)
    tap(tab, "Edit7")
    tab.type("30")
    tab.evaluate("document.activeElement.blur(), true")
    check(tab, "captions", {"captions": {"Label16": "2,78", "Label17": need("2,78")}})


# --- links, about --------------------------------------------------------------------------

def case_links(ctx):
    tab = ctx.tab()
    links = tab.evaluate("""["StaticText1", "StaticText2", "Image1"].map(id => {
        const e = document.getElementById(id);
        const a = e && (e.closest("a") || e.querySelector("a"));
        return a && {href: a.href, target: a.target, rel: a.rel, text: a.textContent.trim(),
                     img: !!a.querySelector("img"), alt: a.querySelector("img")?.alt};
    })""")
    expect(all(links), f"links missing: {links}")
    hrefs = [link["href"].rstrip("/") for link in links]
    expect(hrefs == [SITE, SITE + "/amz.php", SITE], f"the links go to {hrefs}")
    expect(all(link["target"] == "_blank" and "noopener" in link["rel"].split() for link in links),
           f"the links do not open a new tab without an opener: {links}")
    expect(links[0]["text"] == "Acceder al Blog" and links[1]["text"] == "Ver Moldes",
           f"the links read {links[0]['text']!r} and {links[1]['text']!r}")
    expect(links[2]["img"] and links[2]["alt"], f"the logo link has no picture with a text: {links[2]}")
    # A press on the logo while a box is the active one ends the box's editing first.
    click(tab, "edit2")
    tab.type("6")
    tab.evaluate("window.__opened = 0, document.addEventListener('click', e => { "
                 "if (e.target.closest('a')) { e.preventDefault(); window.__opened++; } }), true")
    click(tab, "Image1")
    check(tab, "captions", {"captions": {"Result0": "600,00"}})
    expect(tab.evaluate("window.__opened") == 1, "the logo's click did not follow its link")
    # The about message, and OK closes it.
    scenarios.act(tab, "menu", {"menu": ["MenuItem3", "MenuItem4"]})
    tab.wait_for("document.getElementById('message-dialog')?.open", timeout=5,
                 what="the about message")
    about = tab.evaluate("document.getElementById('message-text').textContent")
    expect(" - Ver " in about, f"the about message reads {about!r}")
    click(tab, "message-ok")
    tab.wait_for("!document.getElementById('message-dialog').open", timeout=5,
                 what="the about message closing")


def message_text(tab, what):
    tab.wait_for("document.getElementById('message-dialog')?.open", timeout=5, what=what)
    return tab.evaluate("document.getElementById('message-text').textContent")


def case_recipe_links(ctx):
    # A blog's link fills the boxes in the reader's separators and computes every section it
    # names; the address follows the figures confirmed afterwards.
    query = "?comensales=4&tus=6&g=250,100,3&molde=18&tumolde=24&gmolde=250.5,100,3"
    tab = ctx.tab(query=query)
    check(tab, "texts", {"texts": {"edit1": "4", "edit2": "6", "Ingrediente_1": "250",
                                   "Edit8": "250,5", "Cuad_1": "15"}})
    check(tab, "captions", {"captions": {
        "Result0": "150,00", "Result1": need("375,00"), "Result3": need("4,50"),
        "Label16": "1,78", "Label17": need("445,33"), "Label30": "---"}})
    click(tab, "edit2")
    tab.type("8")
    tab.key("Enter")
    check(tab, "captions", {"captions": {"Result0": "200,00"}})
    search = tab.evaluate("location.search")
    expect("tus=8" in search and "comensales=4" in search, f"the address reads {search!r}")
    # "Copiar enlace" shows the link it copies: the page's own address with the figures.
    scenarios.act(tab, "menu", {"menu": ["MenuItem1", "MenuItem5"]})
    copied = message_text(tab, "Copiar enlace's message")
    expect(copied.startswith("Enlace copiado.") and ctx.server.url.rstrip("/") in copied and
           "tus=8" in copied, f"Copiar enlace's message reads {copied!r}")
    click(tab, "message-ok")

    # The sections are independent: a failing one shows its dialog, and after OK the next
    # section named is computed all the same.
    tab = ctx.tab(query="?comensales=0&tus=4&molde=10&tumolde=15")
    scenarios.match_dialog(tab, {"lines": ['Floating point division by zero.', "",
                                           "Press OK to ignore and risk data corruption.",
                                           "Press Abort to kill the program."],
                                 "answer": "OK"})
    check(tab, "captions", {"captions": {"Label16": "2,25", "Result0": "---"}})

    # The 640 characters count on the whole address, as on the desktop: one more and the link
    # changes nothing and says why.
    base = len(ctx.server.url.rstrip("/") + "/?g=")
    for length, opens in ((640, True), (641, False)):
        # Spaces before the figure, which it is read without, make up the length.
        room = length - base
        figure = {0: "250", 1: "2500", 2: "25000"}[room % 3]
        figure = "%20" * ((room - len(figure)) // 3) + figure
        address = ctx.server.url.rstrip("/") + "/?g=" + figure
        expect(len(address) == length, f"the test's address is {len(address)} long")
        tab = ctx.tab(query="?g=" + figure)
        if opens:
            amount = figure.replace("%20", "")
            check(tab, "texts", {"texts": {"Ingrediente_1": amount}})
            shown = {"250": "250,00", "2500": "2.500,00", "25000": "25.000,00"}[amount]
            check(tab, "captions", {"captions": {"Result1": need(shown)}})
            expect(tab.evaluate("!document.querySelector('dialog[open]')"),
                   "a 640-character address opened a dialog")
        else:
            refused = message_text(tab, "the message for a 641-character address")
            expect(refused.startswith("No se ha podido abrir el enlace de la receta."),
                   f"a 641-character address says {refused!r}")
            check(tab, "texts", {"texts": {"Ingrediente_1": "1"}})


def case_menu_keyboard(ctx):
    # The menu from the keyboard alone: Shift+Tab out of the first box (which finishes it) to
    # Archivo's button, Enter opens it, the arrows move through its entries, Escape closes it
    # and gives the focus back to the button; using the menu finishes nothing more.
    tab = ctx.tab()
    shown = "(e => !!e && e.getClientRects().length > 0)(document.getElementById('MenuItem5'))"
    for _ in range(4):
        if tab.evaluate("document.activeElement?.id") == "MenuItem1":
            break
        tab.key("Tab", shift=True)
    expect(tab.evaluate("document.activeElement?.id") == "MenuItem1",
           "Shift+Tab from the first box does not reach Archivo")
    check(tab, "captions", {"captions": {"Result0": "100,00"}})
    tab.key("Enter")
    tab.wait_for(shown, timeout=3, what="Archivo's entries after Enter on its button")
    tab.key("Down")
    focus = tab.evaluate("document.activeElement?.id")
    expect(focus in ("MenuItem5", "MenuItem2"), f"the arrow put the focus on {focus!r}")
    tab.key("Escape")
    tab.wait_for(f"!{shown}", timeout=3, what="Archivo closing on Escape")
    focus = tab.evaluate("document.activeElement?.id")
    expect(focus == "MenuItem1", f"after Escape the focus is on {focus!r}")
    tab.key("Space")
    tab.wait_for(shown, timeout=3, what="Archivo's entries after Space on its button")
    tab.key("Escape")
    tab.wait_for(f"!{shown}", timeout=3, what="Archivo closing on Escape")
    check(tab, "captions", {"captions": {"Result0": "100,00"}})
    expect(tab.evaluate(READY), "the menu's keys ended the program")


# --- offline, wake lock --------------------------------------------------------------------

def case_offline_second_visit(ctx):
    # The first visit keeps the page's files; the second finds no server and works all the same.
    server = Server(ctx.server.folder)
    own = Context(ctx.engine, server, None)
    try:
        tab = own.tab()
        tab.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", timeout=30,
                     what="the service worker active")
        tab.wait_for("caches.keys().then(k => k.length > 0)", timeout=30,
                     what="the page's files kept")
        tab.reload()  # the worker controls the page from its second load
        ready(tab)
        tab.wait_for("!!navigator.serviceWorker.controller", timeout=10,
                     what="the worker controlling the page")
        server.close()
        server = None
        tab.reload()
        ready(tab)
        servings_example(tab, ",", ".")
    finally:
        problems = own.close()
        if server:
            server.close()
    # The refused requests to the stopped server are the browser's, not the page's.
    problems = [p for p in problems if "127.0.0.1" not in p and "NetworkError" not in p]
    expect(not problems, "the console shows " + "; ".join(problems))


def hide_wake_lock(tab):
    """A browser without the screen wake lock, before the page's first script runs."""
    script = "delete Navigator.prototype.wakeLock; delete navigator.wakeLock;"
    if tab.engine == "chromium":
        tab.page.send("Page.addScriptToEvaluateOnNewDocument", source=script)
    else:
        tab.browser.send("script.addPreloadScript", functionDeclaration=f"() => {{ {script} }}")


def case_wake_lock_switch(ctx):
    tab = ctx.tab()
    if tab.evaluate("'wakeLock' in navigator"):
        if tab.engine == "chromium":
            tab.page.send("Browser.setPermission", permission={"name": "screen-wake-lock"},
                          setting="granted")
        seen = tab.evaluate("""(() => {
            const e = document.getElementById("keep-awake");
            return e && {shown: e.getClientRects().length > 0 && !e.closest("[hidden]"),
                         label: e.labels && e.labels[0] ? e.labels[0].textContent.trim() :
                                e.closest("label")?.textContent.trim()};
        })()""")
        expect(seen and seen["shown"], f"the wake lock switch is not shown: {seen}")
        expect(seen["label"] == "Mantener la pantalla encendida", f"its label is {seen['label']!r}")
        click(tab, "keep-awake")
        tab.wait_for("document.getElementById('keep-awake').checked", timeout=3,
                     what="the switch on")
        click(tab, "keep-awake")
        tab.wait_for("!document.getElementById('keep-awake').checked", timeout=3,
                     what="the switch off")
    tab = ctx.tab(before_load=hide_wake_lock)
    expect(not tab.evaluate("'wakeLock' in navigator"), "the wake lock could not be hidden")
    hidden = tab.evaluate("(e => !e || e.closest('[hidden]') !== null || "
                          "e.getClientRects().length === 0)(document.getElementById('keep-awake'))")
    expect(hidden, "the wake lock switch shows in a browser without a wake lock")


def case_readers(ctx):
    # What a screen reader meets: each box named by its caption, each section a group named by
    # its title, each result caption in a polite live region.
    tab = ctx.tab()
    seen = tab.evaluate(f"""(() => {{
        const name = e => (e.getAttribute("aria-labelledby") || "").split(/\\s+/)
            .map(id => document.getElementById(id)?.textContent.trim()).filter(Boolean).join(" ") ||
            e.getAttribute("aria-label") || e.querySelector(":scope > legend")?.textContent.trim();
        const groups = [...document.querySelectorAll("fieldset, [role=group]")].map(name);
        const results = {js(["Result0", "Result1", "Result2", "Result3", "Label16", "Label17",
                              "Label18", "Label19", "Label30", "Label26", "Label27", "Label28"])}
            .filter(id => {{
                const live = document.getElementById(id)?.closest("[aria-live]");
                return !live || live.getAttribute("aria-live") !== "polite";
            }});
        return {{groups, results}};
    }})()""")
    for title in ("COMENSALES", "Moldes Redondos", "Moldes Rectangulares o Cuadrados"):
        expect(title in seen["groups"], f"no group named {title!r}: the groups are {seen['groups']}")
    expect(not seen["results"], f"results outside a polite live region: {seen['results']}")
    labels = tab.evaluate(f"{js(BOXES)}.map(id => [id, [...document.getElementById(id).labels]"
                          ".map(l => l.textContent.trim()).join(' ')])")
    unnamed = [box for box, label in labels if not label]
    expect(not unnamed, f"boxes without a caption for a label: {unnamed}")


CASES = [
    case_dialog_long_message,
    case_dialog_default_and_description,
    case_separators_spanish,
    case_separators_english,
    case_separators_follow_languagechange,
    case_phone_screens,
    case_phone_worked_examples,
    case_narrowest_screen,
    case_done_key_takes_the_focus,
    case_links,
    case_recipe_links,
    case_menu_keyboard,
    case_readers,
    case_offline_second_visit,
    case_wake_lock_switch,
]


def all_cases():
    return [scenario_case(file, scenario) for file, scenario in scenarios.read_scenarios()] + CASES


def run_case(case, engine, server, shots):
    ctx = Context(engine, server, shots)
    try:
        note = case(ctx)
    finally:
        problems = ctx.close()
    # Whatever the results, the console stays empty: no uncaught exception, no error.
    expect(not problems, "the console shows " + "; ".join(problems))
    return note


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--browsers", default="chromium,firefox")
    parser.add_argument("--only")
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    server = Server(args.folder)
    server.folder = args.folder
    passed = failed = 0
    try:
        for engine in args.browsers.split(","):
            started_engine = time.monotonic()
            for case in all_cases():
                name = case.__name__.removeprefix("case_")
                if args.only and args.only not in name:
                    continue
                started = time.monotonic()
                try:
                    note = run_case(case, engine, server, args.screenshots)
                    passed += 1
                    extra = f"; {note}" if note else ""
                    print(f"ok   [{engine}] {name} ({time.monotonic() - started:.1f} s{extra})",
                          flush=True)
                except Exception as error:  # one case's failure must not hide the others'
                    failed += 1
                    print(f"FAIL [{engine}] {name}: {error}", flush=True)
                    if not isinstance(error, (Mismatch, TimeoutError)):
                        traceback.print_exc()
            print(f"[{engine}] {time.monotonic() - started_engine:.0f} s", flush=True)
    finally:
        server.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
