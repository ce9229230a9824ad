#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 (or the address given) with the wasm type the
browsers want, and prints where to open it. Usage: web_serve.py BUILD_DIR [HOST] [PORT]"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        # The service worker decides what is kept; the server asks every file to be checked.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    build = sys.argv[1]
    host = sys.argv[2] if len(sys.argv) > 2 else "127.0.0.1"
    port = int(sys.argv[3]) if len(sys.argv) > 3 else 8000
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=build))
    print(f"serving {build} at http://{host}:{server.server_address[1]}/lompat.html (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
