#!/usr/bin/env bash
# The programs as a player starts them: the server on a free loopback port, then the game in each
# scene, in portrait and in landscape, off screen. Each run must keep going until it is stopped;
# any warning it prints (Qt, QML or the game's own) fails the check.
set -euo pipefail
tav=$1
server=$2
seconds=${3:-5}
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$server" --port 0 --db "$work/server.sqlite" >"$work/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^tav-server listening on port \([0-9]*\)$/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "the server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export QT_MESSAGE_PATTERN='%{type} %{category}: %{message}'
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for window in 390x844 1024x768; do
  for scene in 0 1 2 3; do
    status=0
    timeout -s TERM "$seconds" "$tav" --scene "$scene" --window "$window" --data-dir "$work/data-$window" \
      --backend "ws://127.0.0.1:$port" >"$work/out" 2>&1 || status=$?
    if [ "$status" -ne 124 ]; then
      echo "scene $scene at $window ended by itself, status $status:" >&2
      cat "$work/out" >&2
      exit 1
    fi
    if grep -qv '^info \|^debug ' "$work/out"; then
      echo "scene $scene at $window warned:" >&2
      cat "$work/out" >&2
      exit 1
    fi
    echo "scene $scene at $window ran ${seconds} s"
  done
done
