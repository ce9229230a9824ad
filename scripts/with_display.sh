#!/usr/bin/env bash
# Runs a command on a display: a virtual one (Xvfb, Mesa's software renderer) when
# xvfb-run is installed, otherwise whatever display the caller has (maybe none: the
# window tests then skip, or fail in CI).
set -euo pipefail
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
fi
exec "$@"
