#!/usr/bin/env bash
# The installed game, off its build folder: `cmake --install` into a scratch prefix must hold
# every asset, checked-in and generated. Then, with the build and source trees hidden behind
# empty folders (a user and mount namespace of this check's own), the installed programs run from
# another folder: a series of two matches between computer seats plays to its end, and the game
# starts in every scene against the installed server with no warning, a missing asset being one.
set -euo pipefail
cmake=$1
build=$(realpath "$2")
source=$(realpath "$3")
generated=$4
programs=$5
assets=$6

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
for tree in "$build" "$source"; do
  case "$work/" in
    "$tree"/*)
      echo "the scratch folder $work lies inside $tree, which the check hides" >&2
      exit 1
      ;;
  esac
done

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

missing=$({ (cd "$source/assets" && find . -type f) && (cd "$generated" && find . -type f); } | sort -u |
  while read -r file; do [ -f "$prefix/$assets/$file" ] || echo "$file"; done)
if [ -n "$missing" ]; then
  echo "not installed into $prefix/$assets:" >&2
  echo "$missing" >&2
  exit 1
fi
echo "all $(find "$prefix/$assets" -type f | wc -l) asset files installed"

if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "no user namespace here to hide the build and source trees in; skipped" >&2
  exit 77
fi

# Runs inside the namespace, where the trees are hidden and this script's folder with them.
installed() {
  set -euo pipefail
  local build=$1 source=$2 work=$3 bin=$4
  server_pid=
  trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true' EXIT
  for tree in "$build" "$source"; do
    # A tree inside the other is already hidden.
    if [ -d "$tree" ]; then
      mount -t tmpfs hidden "$tree"
    fi
  done
  if [ -e "$source/assets" ] || [ -e "$build/bin" ]; then
    echo "the trees are still in sight" >&2
    return 1
  fi
  mkdir "$work/elsewhere"
  cd "$work/elsewhere"

  "$bin/tav-lab" series --seats hard,medium --games 2 --seed 1 >series.json 2>series.err || {
    echo "the installed tav-lab series failed:" >&2
    cat series.err series.json >&2
    return 1
  }
  local wins draws
  wins=$(sed -n 's/.*"wins":\[\([0-9,]*\)\].*/\1/p' series.json)
  draws=$(sed -n 's/.*"draws":\([0-9]*\).*/\1/p' series.json)
  if [ -z "$wins" ] || [ $((${wins//,/+} + draws)) -ne 2 ] || ! grep -q '"unfinished":0,"refused":0' series.json; then
    echo "the installed tav-lab series did not finish two clean matches:" >&2
    cat series.json >&2
    return 1
  fi
  echo "two matches played: $(cat series.json)"

  [ -x "$bin/tav" ] || return 0
  "$bin/tav-server" --port 0 --db "$work/server.sqlite" >server.log 2>&1 &
  server_pid=$!
  local port=
  for _ in $(seq 100); do
    port=$(sed -n 's/^tav-server listening on port \([0-9]*\)$/\1/p' server.log)
    [ -n "$port" ] && break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "the installed server did not start:" >&2
    cat server.log >&2
    return 1
  fi
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
  export QT_MESSAGE_PATTERN='%{type} %{category}: %{message}'
  export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
  local scene status
  for scene in 0 1 2 3; do
    status=0
    timeout -s TERM 4 "$bin/tav" --scene "$scene" --window 390x844 --data-dir "$work/data" \
      --backend "ws://127.0.0.1:$port" >game.log 2>&1 || status=$?
    if [ "$status" -ne 124 ] || grep -qv '^info \|^debug ' game.log; then
      echo "the installed game in scene $scene ended with status $status or warned:" >&2
      cat game.log >&2
      return 1
    fi
    echo "the installed game ran scene $scene"
  done
}

unshare --user --map-root-user --mount \
  bash -c "$(declare -f installed); installed \"\$@\"" installed "$build" "$source" "$work" "$prefix/$programs"
