#!/usr/bin/python3
"""Serves the browser build's folder on 127.0.0.1, with the MIME types a browser wants: the
.wasm as application/wasm (which lets it compile while downloading) and the web app manifest.
Where the folder holds a file's brotli (.br) or gzip (.gz) form and the browser accepts that
coding, that form is sent, with Content-Encoding and the file's own Content-Type.

    web-serve.py DIST_DIR [--port N]      N = 0 picks a free port; the first line printed is the
                                           address, so that a test can read it
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# The compressed forms web-dist.sh leaves beside a file, the preferred first.
CODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_codings(header):
    """The content codings an Accept-Encoding header allows, each with its weight (RFC 9110,
    12.5.3): q=0 refuses a coding, and "*" stands for every coding not named."""
    weights = {}
    for item in header.split(","):
        coding, *params = [part.strip() for part in item.split(";")]
        if not coding:
            continue
        weight = 1.0
        for param in params:
            name, _, value = param.partition("=")
            if name.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        weights[coding.lower()] = weight
    return weights


def choose_coding(header, available):
    """Of the codings available, the one the header weighs highest (brotli on a tie), or None."""
    weights = accepted_codings(header or "")
    best, best_weight = None, 0.0
    for coding in available:
        weight = weights.get(coding, weights.get("*", 0.0))
        if weight > best_weight:
            best, best_weight = coding, weight
    return best


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        self.vary = False
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        forms = {coding: path + suffix for coding, suffix in CODINGS
                 if os.path.isfile(path + suffix)}
        # A cache between here and the browser must keep each coding apart.
        self.vary = bool(forms)
        coding = choose_coding(self.headers.get("Accept-Encoding"), forms)
        if coding is None:
            return super().send_head()
        packed = open(forms[coding], "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(packed.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(os.path.getmtime(path)))
        self.end_headers()
        return packed

    def end_headers(self):
        if getattr(self, "vary", False):
            self.send_header("Vary", "Accept-Encoding")
        # The service worker decides what a browser keeps; the server asks for a fresh look.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
