#!/usr/bin/python3
"""Lighthouse on the page, served compressed (scripts/web-serve.py), in Debian's headless
Chromium: mobile and desktop, each the median of three runs, figure by figure.

    lighthouse.py DIST_DIR [--runs N]

Lighthouse is the version pinned in bench/web/package.json and package-lock.json, installed
with npm into build/lighthouse on first use (npm's registry; nothing else is fetched). Needs
node and npm, and chromium (or CHROME_PATH).
"""
import argparse
import hashlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))
from cdp import CHROMIUM_FLAGS, Server  # noqa: E402

INSTALL_DIR = os.path.join(REPO, "build", "lighthouse")
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
# (label, where in the report, how it is shown)
FIGURES = (
    ("performance", ("categories", "performance"), "score"),
    ("first contentful paint", ("audits", "first-contentful-paint"), "s"),
    ("largest contentful paint", ("audits", "largest-contentful-paint"), "s"),
    ("total blocking time", ("audits", "total-blocking-time"), "s"),
    ("speed index", ("audits", "speed-index"), "s"),
    ("time to interactive", ("audits", "interactive"), "s"),
    ("bytes transferred", ("audits", "total-byte-weight"), "MB"),
    ("accessibility", ("categories", "accessibility"), "score"),
    ("best practices", ("categories", "best-practices"), "score"),
    ("SEO", ("categories", "seo"), "score"),
)


def install():
    """The pinned Lighthouse in build/lighthouse, installed again only when the lock changes."""
    lock = open(os.path.join(HERE, "package-lock.json"), "rb").read()
    stamp = os.path.join(INSTALL_DIR, "installed")
    want = hashlib.sha256(lock).hexdigest()
    cli = os.path.join(INSTALL_DIR, "node_modules", "lighthouse", "cli", "index.js")
    if os.path.exists(stamp) and open(stamp).read() == want and os.path.exists(cli):
        return cli
    if not shutil.which("npm"):
        sys.exit("lighthouse.py: npm is missing (Debian's npm package)")
    os.makedirs(INSTALL_DIR, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(HERE, name), INSTALL_DIR)
    print("installing Lighthouse (npm ci) into build/lighthouse", file=sys.stderr)
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"],
                   cwd=INSTALL_DIR, check=True, stdout=sys.stderr)
    with open(stamp, "w") as out:
        out.write(want)
    return cli


def run(cli, url, form_factor):
    with tempfile.TemporaryDirectory(prefix="zev-lighthouse-") as folder:
        report = os.path.join(folder, "report.json")
        command = ["node", cli, url, "--output=json", f"--output-path={report}", "--quiet",
                   "--no-enable-error-reporting",
                   f"--only-categories={','.join(CATEGORIES)}",
                   f"--chrome-flags={' '.join(CHROMIUM_FLAGS)}"]
        if form_factor == "desktop":
            command.append("--preset=desktop")
        env = dict(os.environ)
        env.setdefault("CHROME_PATH", shutil.which("chromium") or "/usr/bin/chromium")
        subprocess.run(command, check=True, env=env, stdout=subprocess.DEVNULL)
        result = json.load(open(report))
    if result.get("runtimeError"):
        raise RuntimeError(f"Lighthouse ({form_factor}): {result['runtimeError']}")
    return result


def figure(result, where):
    kind, name = where
    entry = result[kind][name]
    return entry["score"] if kind == "categories" else entry["numericValue"]


def shown(value, unit):
    if value is None:
        return "-"
    if unit == "score":
        return f"{value:.2f}"
    if unit == "s":
        return f"{value / 1000:.1f} s"
    return f"{value / 1_000_000:.2f} MB"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    cli = install()
    server = Server(args.folder)
    medians = {}
    try:
        for form_factor in ("mobile", "desktop"):
            results = [run(cli, server.url, form_factor) for _ in range(args.runs)]
            medians[form_factor] = {}
            for label, where, _ in FIGURES:
                values = [figure(result, where) for result in results]
                known = [value for value in values if value is not None]
                medians[form_factor][label] = statistics.median(known) if known else None
    finally:
        server.close()
    print(f"Lighthouse, median of {args.runs} runs   {'mobile':>12}{'desktop':>12}")
    for label, _, unit in FIGURES:
        print(f"{label:<36}{shown(medians['mobile'][label], unit):>12}"
              f"{shown(medians['desktop'][label], unit):>12}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
