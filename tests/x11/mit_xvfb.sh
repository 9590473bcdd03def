#!/usr/bin/env bash
# Runs a test program on the real X11 platform, on an X server of its own: the offscreen
# platform has no selection clipboard, so what depends on one can only be tested here.
# Usage: mit_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb fehlt (Debian-Paket xvfb)" >&2
  exit 1
fi

tmp=$(mktemp -d)
xpid=
aufraeumen() {
  if [ -n "$xpid" ]; then
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# The server picks a free display number and writes it once it accepts connections.
mkfifo "$tmp/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/anzeige" 2>"$tmp/xvfb.log" &
xpid=$!
exec 4<"$tmp/anzeige"
nummer=
read -r -t 30 nummer <&4 || true
exec 4<&-
if [[ ! "$nummer" =~ ^[0-9]+$ ]]; then
  echo "Xvfb meldet keine Anzeige" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb
# libxkbcommon-x11 copies the keymap names with strndup from buffers that hold no final NUL,
# which strndup allows; strict string checks would report it as an overflow at start-up.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(readlink -f "$0")")/lsan_unterdrueckt.txt"
unset WAYLAND_DISPLAY
"$@"
