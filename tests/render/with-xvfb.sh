#!/bin/sh
# Runs a command under a virtual X server of its own. The server picks a free display itself
# (-displayfd), so the many window and picture tests that CTest runs side by side never race for
# the same display number, as `xvfb-run -a` can.
#   with-xvfb.sh COMMAND [ARGS...]
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
tries=0
while [ ! -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
    echo "with-xvfb: the virtual X server did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$dir/display")" "$@"
status=$?
exit "$status"
