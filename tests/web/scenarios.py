"""The scenarios of tests/scenarios played on the page, as tests/app/test_scenarios.cpp plays
them on the window: each step as a user's real input on the control of the same name, each
check read from the page's DOM (tests/scenarios/README.md)."""
import glob
import json
import os
import time

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios")
FACE = "page"
ENDED = "La calculadora se ha cerrado."
KINDS = ("type", "key", "keyDown", "keyUp", "click", "menu", "dialog", "captions", "texts",
         "focus", "end")


class Mismatch(AssertionError):
    pass


def read_scenarios():
    """(file, scenario) for each scenario the page plays, in the order of the files' names."""
    found = []
    for path in sorted(glob.glob(os.path.join(TABLES, "*.json"))):
        with open(path, encoding="utf-8") as table:
            for scenario in json.load(table)["scenarios"]:
                if FACE in scenario.get("faces", [FACE]):
                    found.append((os.path.basename(path), scenario))
    return found


def kind_of(step):
    return next((kind for kind in KINDS if kind in step), "unknown")


def js(value):
    return json.dumps(value)


def centre_of(tab, element_id):
    """Where a user's pointer goes for the element: the middle of its box, in the viewport,
    scrolled into view first as a user would scroll to it."""
    place = tab.evaluate(f"""(() => {{
        const e = document.getElementById({js(element_id)});
        if (!e) return null;
        const r0 = e.getBoundingClientRect();
        if (r0.top < 0 || r0.bottom > innerHeight || r0.left < 0 || r0.right > innerWidth)
            e.scrollIntoView({{block: "center", inline: "center"}});
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height];
    }})()""")
    if place is None:
        raise Mismatch(f"the page has no element #{element_id}")
    if place[2] == 0 or place[3] == 0:
        raise Mismatch(f"#{element_id} is not shown (its box is {place[2]} x {place[3]})")
    return place[0], place[1]


# A hand's pause after a click or a tap before its next key, which the page's deferred work for
# the click (a box left) may take; the protocol's input would come in the same millisecond.
HAND_PAUSE = 0.05


def click(tab, element_id, touch=False):
    x, y = centre_of(tab, element_id)
    if touch:
        tab.tap(x, y)
    else:
        tab.click(x, y)
    time.sleep(HAND_PAUSE)


DIALOG_OPEN = "document.getElementById('error-dialog')?.open === true"


def error_dialog(tab):
    """The error dialog as the page shows it now, or None when it is closed."""
    return tab.evaluate("""(() => {
        const d = document.getElementById("error-dialog");
        if (!d || !d.open) return null;
        const text = document.getElementById("error-text");
        return {modal: d.matches(":modal"), role: d.getAttribute("role"),
                title: d.textContent.includes("ZEVODERAVIZ"),
                text: text ? text.textContent : null,
                wrap: text ? getComputedStyle(text).whiteSpace : null,
                ok: document.getElementById("error-ok")?.textContent.trim(),
                abort: document.getElementById("error-abort")?.textContent.trim()};
    })()""")


def answer_dialog(tab, answer):
    if answer == "OK":
        click(tab, "error-ok")
    elif answer == "Abort":
        click(tab, "error-abort")
    elif answer == "O":
        tab.type("o")
    elif answer in ("Enter", "Escape"):
        tab.key(answer)
    elif answer == "Enter-press":
        tab.key_down("Enter")
    else:
        raise Mismatch(f"no such answer: {answer}")


def match_dialog(tab, step):
    try:
        tab.wait_for(DIALOG_OPEN, timeout=5, what="the error dialog")
    except TimeoutError:
        raise Mismatch("the error dialog did not open") from None
    seen = error_dialog(tab)
    lines = step["lines"]
    if seen["text"] is None or seen["text"].split("\n") != lines:
        raise Mismatch(f"the dialog expected to read {lines!r}, read {seen['text']!r}")
    problems = []
    if not seen["modal"]:
        problems.append("it is not modal")
    if seen["role"] != "alertdialog":
        problems.append(f"its role is {seen['role']!r}")
    if not seen["title"]:
        problems.append("it has no title ZEVODERAVIZ")
    if seen["wrap"] not in ("pre-wrap", "pre", "pre-line", "break-spaces"):
        problems.append(f"its text is white-space: {seen['wrap']}")
    if (seen["ok"], seen["abort"]) != ("OK", "Abort"):
        problems.append(f"its buttons read {seen['ok']!r} and {seen['abort']!r}")
    if problems:
        raise Mismatch("the error dialog: " + "; ".join(problems))
    answer_dialog(tab, step["answer"])
    if step["answer"] != "Abort":
        try:
            tab.wait_for(f"!({DIALOG_OPEN})", timeout=5, what="the dialog closing")
        except TimeoutError:
            raise Mismatch(f"the dialog stayed open after {step['answer']}") from None


def no_dialog(tab, after):
    time.sleep(0.05)
    seen = error_dialog(tab)
    if seen:
        raise Mismatch(f"a dialog the table does not have, after {after}: {seen['text']!r}")


def check(tab, kind, step, timeout=3):
    """The page shows what the step says, within a moment (the page may write a caption on
    its next frame); otherwise what it read instead."""
    deadline = time.monotonic() + timeout
    while True:
        wrong = read_mismatch(tab, kind, step)
        if not wrong or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    if wrong:
        raise Mismatch(f"{wrong} ({page_state(tab)})")


def page_state(tab):
    """What a failed check's message adds: where the focus is, the boxes' texts that are not
    their start-up ones, and an open dialog."""
    return tab.evaluate("""(() => {
        const boxes = [...document.querySelectorAll("input[type=text]")]
            .filter(e => e.value !== e.defaultValue).map(e => `${e.id}=${JSON.stringify(e.value)}`);
        const dialog = document.querySelector("dialog[open]");
        return `focus in ${document.activeElement?.id || document.activeElement?.tagName}; ` +
            `boxes changed: ${boxes.join(" ") || "none"}; ` +
            `state ${document.documentElement.dataset.state}` +
            (dialog ? `; dialog open: ${JSON.stringify(dialog.textContent.trim().slice(0, 80))}` : "");
    })()""")


def read_mismatch(tab, kind, step):
    if kind == "focus":
        seen = tab.evaluate("""(() => {
            const e = document.activeElement;
            return {id: e ? e.id : null, value: e && e.value,
                    start: e && e.selectionStart, end: e && e.selectionEnd};
        })()""")
        if seen["id"] != step["focus"]:
            return f"the focus expected in {step['focus']}, found in {seen['id'] or 'the page'}"
        if "selected" in step:
            whole = bool(seen["value"]) and seen["start"] == 0 and seen["end"] == len(seen["value"])
            if whole != step["selected"]:
                return (f"{step['focus']}'s whole text expected "
                        f"{'selected' if step['selected'] else 'not selected'}, the selection is "
                        f"{seen['start']}..{seen['end']} of {seen['value']!r}")
        return None
    expected = step[kind]
    prop = "textContent" if kind == "captions" else "value"
    read = tab.evaluate(f"""Object.fromEntries({js(list(expected))}.map(id => {{
        const e = document.getElementById(id);
        return [id, e ? e.{prop} : null];
    }}))""")
    wrong = [f"{name} expected {text!r}, read {read[name]!r}" for name, text in expected.items()
             if read[name] != text]
    return "; ".join(wrong) or None


def ended_panel(tab):
    return tab.evaluate(f"""(() => {{
        const panel = document.getElementById("ended");
        const again = document.getElementById("again");
        const form = document.getElementById("edit1");
        return {{state: document.documentElement.dataset.state,
                shown: !!panel && !panel.hidden && panel.getClientRects().length > 0 &&
                       panel.textContent.includes({js(ENDED)}),
                again: !!again && again.textContent.trim(),
                formLive: !!form && form.isConnected && !form.closest("[inert]") &&
                          form.getClientRects().length > 0}};
    }})()""")


def check_end(tab):
    try:
        tab.wait_for("document.documentElement.dataset.state === 'ended'", timeout=5,
                     what="the page's end")
    except TimeoutError:
        raise Mismatch(f"the page did not end: {ended_panel(tab)}") from None
    seen = ended_panel(tab)
    if not seen["shown"] or seen["again"] != "Volver a empezar" or seen["formLive"]:
        raise Mismatch(f"the end shows {seen}")
    # Input after the end reaches nothing: typing, and a click away from "Volver a empezar"
    # (which has the focus: Enter there would open the calculator again, as it should).
    tab.type("4")
    width, height = tab.evaluate("[innerWidth, innerHeight]")
    tab.click(width / 2, height * 0.8)
    time.sleep(0.2)
    if error_dialog(tab):
        raise Mismatch("a dialog opened after the end")
    after = ended_panel(tab)
    if after["state"] != "ended" or not after["shown"]:
        raise Mismatch(f"after input the end shows {after}")


def play(tab, scenario):
    """Plays every step; a Mismatch names the step and what the page showed instead."""
    steps = scenario["steps"]
    i = 0
    while i < len(steps):
        step = steps[i]
        kind = kind_of(step)
        try:
            if kind in ("captions", "texts", "focus"):
                check(tab, kind, step)
            elif kind == "end":
                check_end(tab)
            elif kind == "dialog":
                raise Mismatch("a dialog step with no step before it that opens one")
            else:
                act(tab, kind, step)
                while i + 1 < len(steps) and kind_of(steps[i + 1]) == "dialog":
                    i += 1
                    match_dialog(tab, steps[i])
                if i + 1 >= len(steps) or kind_of(steps[i + 1]) != "end":
                    no_dialog(tab, kind)
        except Mismatch as mismatch:
            raise Mismatch(f"step {i + 1} ({kind}): {mismatch}") from None
        i += 1


def act(tab, kind, step):
    value = step[kind]
    if kind == "type":
        tab.type(value)
    elif kind == "key":
        tab.key(value.replace("Shift+", ""), shift=value.startswith("Shift+"))
    elif kind == "keyDown":
        tab.key_down(value)
    elif kind == "keyUp":
        tab.key_up(value)
    elif kind == "click":
        click(tab, value)
    elif kind == "menu":
        menu, entry = value
        click(tab, menu)
        try:
            tab.wait_for(f"(e => !!e && e.getClientRects().length > 0)"
                         f"(document.getElementById({js(entry)}))", timeout=3,
                         what=f"{entry} shown")
        except TimeoutError:
            raise Mismatch(f"the menu {menu} did not show {entry}") from None
        click(tab, entry)
    else:
        raise Mismatch("a step of no known kind")
