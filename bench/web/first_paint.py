#!/usr/bin/python3
"""The browser build's cost: the .wasm's size raw and gzip-compressed, and the page's first
paint of the program's window against a bare Qt window built the same way (DIST_DIR-floor, made
by "web-build.sh DIST_DIR --with-floor"), each the median of several loads in a new headless
Chromium with the cache off.

    first_paint.py DIST_DIR [--loads N]

The aims: first paint at most 1.15 times the floor's, at most 6 MB to transfer compressed.
"""
import argparse
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, Server  # noqa: E402

MB = 1_000_000


def transfer(folder):
    """Raw and gzip -9 bytes of the .wasm, and of every file the page loads."""
    wasm_raw = wasm_gz = all_gz = 0
    for name in os.listdir(folder):
        data = open(os.path.join(folder, name), "rb").read()
        packed = len(gzip.compress(data, 9, mtime=0))
        all_gz += packed
        if name.endswith(".wasm"):
            wasm_raw, wasm_gz = len(data), packed
    return wasm_raw, wasm_gz, all_gz


def first_paint_ms(folder, loads):
    server = Server(folder)
    times = []
    try:
        for _ in range(loads):
            browser = Browser()
            try:
                page = browser.page()
                page.send("Network.enable")
                page.send("Network.setCacheDisabled", cacheDisabled=True)
                page.send("Network.setBypassServiceWorker", bypass=True)
                page.send("Page.enable")
                page.send("Page.navigate", url=server.url)
                page.wait_for("performance.getEntriesByName('zevoderaviz-window-shown').length > 0",
                              timeout=120, what="the window on the page")
                times.append(page.evaluate(
                    "performance.getEntriesByName('zevoderaviz-window-shown')[0].startTime"))
                page.close()
            finally:
                browser.close()
    finally:
        server.close()
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--loads", type=int, default=7)
    args = parser.parse_args()
    floor_folder = args.folder.rstrip("/") + "-floor"

    raw, packed, page_packed = transfer(args.folder)
    floor_raw, floor_packed, _ = transfer(floor_folder)
    print(f"wasm: {raw / MB:.2f} MB raw, {packed / MB:.2f} MB gzip "
          f"(bare Qt window: {floor_raw / MB:.2f} MB raw, {floor_packed / MB:.2f} MB gzip)")
    print(f"whole page, gzip: {page_packed / MB:.2f} MB (aim: at most 6 MB)")

    app = first_paint_ms(args.folder, args.loads)
    floor = first_paint_ms(floor_folder, args.loads)
    app_median, floor_median = statistics.median(app), statistics.median(floor)
    print(f"first paint, median of {args.loads}: program {app_median:.0f} ms "
          f"(min {min(app):.0f}, max {max(app):.0f}), bare Qt window {floor_median:.0f} ms "
          f"(min {min(floor):.0f}, max {max(floor):.0f})")
    print(f"ratio {app_median / floor_median:.2f} (aim: at most 1.15)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
