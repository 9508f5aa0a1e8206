#!/usr/bin/env bash
# Installs what is missing, builds the game for browsers (the web preset) and serves it on a
# local port. Open the printed address on a phone in the same network, or on this machine.
#   scripts/web.sh [--port N]        (8080 unless told)
# Offline play and installing to the home screen need a secure page: localhost, or the site
# behind HTTPS; over plain HTTP to this machine's address a phone still plays the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
port=8080
if [[ "${1:-}" == "--port" && -n "${2:-}" ]]; then port="$2"; fi
scripts/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web
exec node platform/web/serve.mjs build/web/site --port "$port" --host 0.0.0.0
