#!/bin/sh
# Plays the game's sounds into a private PulseAudio server with a null sink, records the sink's
# monitor and checks with sox that the recording is not silent. A developer's check, not run by the
# tests: it needs pulseaudio, pulseaudio-utils and sox.
#
#     tools/audioproof/record-null-sink.sh [BUILD_DIR]      (default: build)
set -eu

build=${1:-build}
proof="$build/bin/tav-audio-proof"
[ -x "$proof" ] || { echo "build tav-audio-proof first: cmake --build $build --target tav-audio-proof" >&2; exit 2; }

# A server of our own, in a runtime folder of our own, so nothing else is heard or disturbed.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
unset PULSE_SERVER
out="$XDG_RUNTIME_DIR/proof.wav"
cleanup() {
    [ -n "${recorder:-}" ] && kill "$recorder" 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
}
trap cleanup EXIT

pulseaudio -D --exit-idle-time=-1 --system=false 2>/dev/null
pactl load-module module-null-sink sink_name=rec >/dev/null
pactl set-default-sink rec

parecord -d rec.monitor --file-format=wav "$out" &
recorder=$!
sleep 1.5  # the recorder takes a moment to connect; sound before that is lost
QT_QPA_PLATFORM=offscreen "$proof" 6
sleep 1
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=

stats=$(sox "$out" -n stat 2>&1)
echo "$stats"
rms=$(echo "$stats" | awk '/RMS +amplitude/ { print $3 }')
if awk -v rms="$rms" 'BEGIN { exit !(rms > 0.001) }'; then
    echo "PASS: the recording holds sound (RMS amplitude $rms)"
else
    echo "FAIL: the recording is silent (RMS amplitude $rms)" >&2
    exit 1
fi
