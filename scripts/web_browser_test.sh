#!/usr/bin/env bash
# The page in Debian's chromium driven by puppeteer-core (tests/web, its lockfile kept):
# serves BUILD_DIR on a free local port, runs tests/web/browser_test.js against it and
# stops the server. Screenshots go to BUILD_DIR/browser-test. Usage: web_browser_test.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
[ -f "$build/lompat.html" ] || { echo "web_browser_test: no $build/lompat.html (make web builds it)" >&2; exit 2; }
# node's own npm (the nodejs package of some sources carries it); Debian's otherwise.
command -v npm >/dev/null || { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y npm >/dev/null; }
# puppeteer-core never downloads a browser; the test drives /usr/bin/chromium.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web_serve.py "$build" 127.0.0.1 "$port" > "$build/browser-test-server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$port/lompat.html" >/dev/null 2>&1 && break
    sleep 0.1
done
node tests/web/browser_test.js "http://127.0.0.1:$port/lompat.html" "$build/browser-test"
