#!/usr/bin/python3
"""The page's compressed files and their serving (scripts/web-dist.sh, scripts/web-serve.py).

    web_serve.py                 the server's choice of coding, on a small folder made here
    web_serve.py --dist DIR      that, and a built page's folder: each text file and the .wasm
                                 has its .br and .gz beside it, the service worker lists none of
                                 them, and the server sends each as the browser asks
"""
import argparse
import gzip
import os
import re
import subprocess
import sys
import tempfile
import urllib.request

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SERVE = os.path.join(REPO, "scripts", "web-serve.py")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}")


class Server:
    def __init__(self, folder):
        self.process = subprocess.Popen([sys.executable, SERVE, folder, "--port", "0"],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()

    def get(self, path, accept=None, method="GET"):
        request = urllib.request.Request(self.url + path, method=method)
        if accept is not None:
            request.add_header("Accept-Encoding", accept)
        with urllib.request.urlopen(request, timeout=10) as response:
            return response.headers, response.read()

    def close(self):
        self.process.terminate()
        self.process.wait(10)


def negotiation():
    """Which form goes out for which Accept-Encoding, on files with both forms, one, or none."""
    with tempfile.TemporaryDirectory() as folder:
        def put(name, data):
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)
        put("index.html", b"<p>page</p>")
        put("index.html.br", b"BR-index")
        put("index.html.gz", gzip.compress(b"<p>page</p>", mtime=0))
        put("app.wasm", b"\0asm-raw")
        put("app.wasm.gz", b"GZ-wasm")
        put("icon.png", b"PNG")
        server = Server(folder)
        try:
            # (path, Accept-Encoding, the coding expected, the Content-Type expected)
            cases = [
                ("/", "gzip, deflate, br", "br", "text/html; charset=utf-8"),
                ("/index.html", "gzip, deflate, br, zstd", "br", "text/html; charset=utf-8"),
                ("/index.html", "gzip, deflate", "gzip", "text/html; charset=utf-8"),
                ("/index.html", "br;q=0, gzip", "gzip", "text/html; charset=utf-8"),
                ("/index.html", "gzip;q=1.0, br;q=0.5", "gzip", "text/html; charset=utf-8"),
                ("/index.html", "BR", "br", "text/html; charset=utf-8"),
                ("/index.html", "*", "br", "text/html; charset=utf-8"),
                ("/index.html", "*;q=0, identity", None, "text/html; charset=utf-8"),
                ("/index.html", "identity", None, "text/html; charset=utf-8"),
                ("/index.html", None, None, "text/html; charset=utf-8"),
                ("/app.wasm", "gzip, deflate, br", "gzip", "application/wasm"),
                ("/app.wasm", "br", None, "application/wasm"),
                ("/icon.png", "gzip, br", None, "image/png"),
            ]
            bodies = {"br": {"/": b"BR-index", "/index.html": b"BR-index"},
                      "gzip": {"/index.html": gzip.compress(b"<p>page</p>", mtime=0),
                               "/app.wasm": b"GZ-wasm"},
                      None: {"/index.html": b"<p>page</p>", "/app.wasm": b"\0asm-raw",
                             "/icon.png": b"PNG"}}
            for path, accept, coding, content_type in cases:
                headers, body = server.get(path, accept)
                case = f"{path} with Accept-Encoding {accept!r}"
                check(headers.get("Content-Encoding") == coding,
                      f"{case}: Content-Encoding {headers.get('Content-Encoding')}, expected {coding}")
                check(headers.get("Content-Type") == content_type,
                      f"{case}: Content-Type {headers.get('Content-Type')}")
                check(body == bodies[coding][path], f"{case}: not the {coding or 'plain'} file's bytes")
                check(headers.get("Content-Length") == str(len(body)), f"{case}: Content-Length")
                has_forms = path != "/icon.png"
                check((headers.get("Vary") == "Accept-Encoding") == has_forms,
                      f"{case}: Vary {headers.get('Vary')}")
            headers, body = server.get("/index.html", "br", method="HEAD")
            check(headers.get("Content-Encoding") == "br" and body == b"", "HEAD: headers, no body")
        finally:
            server.close()


def built_page(dist):
    """A folder made by web-dist.sh, as make web leaves it."""
    names = sorted(os.listdir(dist))
    plain = [name for name in names if not name.endswith((".br", ".gz"))]
    for name in plain:
        if name.endswith((".png", ".webp")):
            check(name + ".br" not in names and name + ".gz" not in names,
                  f"{name}: compressed, though the picture is compressed already")
            continue
        size = os.path.getsize(os.path.join(dist, name))
        for suffix in (".br", ".gz"):
            packed = name + suffix
            if packed not in names:
                # Only a file too small to gain may go without.
                check(size < 200, f"{name} ({size} bytes) has no {suffix}")
        if name + ".gz" in names:
            data = open(os.path.join(dist, name), "rb").read()
            check(gzip.decompress(open(os.path.join(dist, name + ".gz"), "rb").read()) == data,
                  f"{name}.gz is not {name}")
    for big in ("zevoderaviz.wasm", "zevoderaviz.js", "index.html", "sw.js"):
        check(big + ".br" in names and big + ".gz" in names, f"{big}: its .br or .gz is missing")
    listed = re.search(r"const FILES = \[(.*?)\];", open(os.path.join(dist, "sw.js")).read()).group(1)
    listed = re.findall(r'"([^"]+)"', listed)
    check(not [f for f in listed if f.endswith((".br", ".gz"))], f"sw.js lists compressed files: {listed}")
    # Every file the page has, but the worker itself and the version it is named by.
    check(sorted(set(listed) - {"./"}) == sorted(set(plain) - {"sw.js", "version.txt"}),
          f"sw.js lists {listed}, the folder has {plain}")
    server = Server(dist)
    try:
        headers, body = server.get("/zevoderaviz.wasm", "gzip, deflate, br, zstd")
        check(headers.get("Content-Encoding") == "br", "the .wasm goes out as brotli")
        check(headers.get("Content-Type") == "application/wasm", "the .wasm keeps application/wasm")
        check(body == open(os.path.join(dist, "zevoderaviz.wasm.br"), "rb").read(), "the .wasm's .br bytes")
        headers, body = server.get("/zevoderaviz.wasm", "gzip, deflate")
        check(headers.get("Content-Encoding") == "gzip" and
              gzip.decompress(body) == open(os.path.join(dist, "zevoderaviz.wasm"), "rb").read(),
              "the .wasm as gzip, for a browser without brotli")
    finally:
        server.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dist")
    args = parser.parse_args()
    negotiation()
    if args.dist:
        built_page(args.dist)
    print(f"web_serve: {'failed' if failures else 'passed'} ({len(failures)} failures)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
