#!/usr/bin/python3
"""Where the page's start goes: Chromium's sampling profiler (the DevTools protocol's Profiler
domain) over one load of the page, from the navigation to the window's first paint, summed by
function. Meant for a build whose .wasm keeps its function names ("web-build.sh DIST_DIR
--profiling", emscripten's --profiling-funcs; never the one to ship); on another build the wasm
functions show by number.

    profile_start.py DIST_DIR [--loads N] [--top N] [--interval MICROSECONDS] [--focus NAME]...

For each load it prints when main() ran, and how long the page was busy before it and after it
until the first paint; then, over all loads, the functions that took the most time before main(),
inside it and after it, by their own time (self) and with what they called (total), each as
milliseconds per load. --focus NAME (repeated) also prints, for each function whose name starts
with NAME, its callers and what it spent its time in. The profiler slows the page down, and a
function's first call also pays for its compilation: the figures say where the time goes, and
bench/web/first_paint.py how long the start takes.
"""
import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, Server  # noqa: E402

MAIN = re.compile(r"^\$?(main|__main_argc_argv)\b")
# The glue between JavaScript and wasm: the transitions and emscripten's invoke_* wrappers,
# through which a call that may throw a C++ exception goes (JavaScript-based exceptions). They are
# left out of the stacks, so that a function's callees and callers are the functions themselves;
# the time they take themselves is summed apart.
GLUE = re.compile(r"^(js-to-wasm|wasm-to-js)(:.*)?$|^invoke_\w+ \[|^dynCall_\w+ \[")
SHOWN = "performance.getEntriesByName('zevoderaviz-window-shown')"


def name_of(node):
    frame = node["callFrame"]
    name = frame["functionName"] or "(anonymous)"
    if frame.get("url", "").startswith("wasm://") or name.startswith("$"):
        name = name.lstrip("$")
        return name if name else "(wasm)"
    source = os.path.basename(frame.get("url", ""))
    return f"{name} [{source}:{frame.get('lineNumber', -1) + 1}]" if source else name


def profile_load(server, interval):
    browser = Browser()
    try:
        page = browser.uncached_page()
        # A page of the same origin first, so that the page's load stays in the renderer the
        # profiler watches.
        page.send("Page.navigate", url=server.url + "version.txt")
        page.wait_for("document.readyState === 'complete'", timeout=30)
        page.send("Profiler.enable")
        page.send("Profiler.setSamplingInterval", interval=interval)
        page.send("Profiler.start")
        page.send("Page.navigate", url=server.url)
        page.wait_for(f"{SHOWN}.length > 0", timeout=120, what="the window on the page")
        profile = page.send("Profiler.stop")["profile"]
        shown = page.evaluate(f"{SHOWN}[0].startTime")
        page.close()
    finally:
        browser.close()
    return profile, shown


def stacks(profile):
    """Each sample as (time in ms since the profile's start, duration in ms, the stack from the
    outermost call in, whether it fell in the glue)."""
    nodes = {node["id"]: node for node in profile["nodes"]}
    parent = {}
    for node in profile["nodes"]:
        for child in node.get("children", []):
            parent[child] = node["id"]
    cache = {}

    def stack(node_id):
        """The stack without the glue, and whether the sample fell in the glue itself."""
        if node_id not in cache:
            names = []
            at = node_id
            while at is not None:
                names.append(name_of(nodes[at]))
                at = parent.get(at)
            in_glue = bool(GLUE.match(names[0]))
            cache[node_id] = (tuple(name for name in reversed(names) if not GLUE.match(name)),
                              in_glue)
        return cache[node_id]

    samples = profile["samples"]
    deltas = profile["timeDeltas"]
    times = []
    t = 0
    for delta in deltas:
        t += delta
        times.append(t)
    end = profile["endTime"] - profile["startTime"]
    result = []
    for i, sample in enumerate(samples):
        following = times[i + 1] if i + 1 < len(times) else end
        result.append((times[i] / 1000, max(following - times[i], 0) / 1000, *stack(sample)))
    return result


def in_main(stack):
    return any(MAIN.match(name) for name in stack)


def idle(stack):
    return stack[-1] in ("(idle)", "(program)", "(garbage collector)", "(root)")


class Sums:
    def __init__(self):
        self.self_ms = collections.Counter()
        self.total_ms = collections.Counter()
        self.callees = collections.defaultdict(collections.Counter)
        self.callers = collections.defaultdict(collections.Counter)

    def add(self, stack, ms, focus, in_glue):
        self.self_ms[f"(glue) in {stack[-1]}" if in_glue else stack[-1]] += ms
        for name in set(stack):
            self.total_ms[name] += ms
        for prefix in focus:
            for depth, name in enumerate(stack):
                if name.startswith(prefix):
                    callee = stack[depth + 1] if depth + 1 < len(stack) else "(itself)"
                    self.callees[name][callee] += ms
                    self.callers[name][stack[depth - 1] if depth else "(none)"] += ms
                    break


def show(title, counter, loads, top):
    print(f"\n{title} (ms per load)")
    for name, ms in counter.most_common(top):
        print(f"{ms / loads:9.1f}  {name[:150]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--loads", type=int, default=3)
    parser.add_argument("--top", type=int, default=30)
    parser.add_argument("--interval", type=int, default=100, help="sampling interval, µs")
    parser.add_argument("--focus", action="append", default=[])
    args = parser.parse_args()

    server = Server(args.folder)
    before, inside, after = Sums(), Sums(), Sums()
    try:
        for load in range(args.loads):
            profile, shown = profile_load(server, args.interval)
            samples = stacks(profile)
            main_times = [t for t, _, stack, _ in samples if in_main(stack)]
            if not main_times:
                sys.exit("no sample in main(): is this a build with --profiling?")
            main_start, main_end = main_times[0], main_times[-1]
            busy_before = busy_after = 0.0
            for t, ms, stack, in_glue in samples:
                if in_main(stack):
                    inside.add(stack, ms, args.focus, in_glue)
                elif idle(stack):
                    continue
                elif t > main_end:
                    after.add(stack, ms, args.focus, in_glue)
                    busy_after += ms
                else:
                    before.add(stack, ms, args.focus, in_glue)
                    busy_before += ms
            main_ms = sum(ms for _, ms, stack, _ in samples if in_main(stack))
            print(f"load {load + 1}: {busy_before:.0f} ms busy before main(); "
                  f"main() from {main_start:.0f} to {main_end:.0f} ms "
                  f"({main_ms:.0f} ms sampled in it); then {busy_after:.0f} ms busy until the "
                  f"profile's end at {samples[-1][0]:.0f} ms; first paint marked at {shown:.0f} ms "
                  f"after the navigation")
    finally:
        server.close()

    show("before main(), by total", before.total_ms, args.loads, args.top)
    show("before main(), by self", before.self_ms, args.loads, args.top)
    show("inside main(), by total", inside.total_ms, args.loads, args.top)
    show("inside main(), by self", inside.self_ms, args.loads, args.top)
    show("after main() until the first paint, by total", after.total_ms, args.loads, args.top)
    show("after main() until the first paint, by self", after.self_ms, args.loads, args.top)
    for sums, where in ((before, "before main()"), (inside, "inside main()"),
                        (after, "after main()")):
        for name, callees in sorted(sums.callees.items(), key=lambda kv: -sums.total_ms[kv[0]]):
            show(f"{where}: {name[:100]} ({sums.total_ms[name] / args.loads:.1f}) is called by",
                 sums.callers[name], args.loads, 8)
            show(f"{where}: {name[:100]} calls", callees, args.loads, 15)
    return 0


if __name__ == "__main__":
    sys.exit(main())
