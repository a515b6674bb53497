#!/usr/bin/env bash
# The program without an X display: one clear line on stderr and a non-zero
# exit code, never a crash (also in a Wayland session without XWayland).
# With a display (when DISPLAY is set) it starts and keeps running.
set -u
bin="$1"
prog="$bin/wuerfelgeometrik"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

check_no_display() {
    local label="$1"; shift
    env "$@" "$prog" >"$dir/out" 2>"$dir/err"
    local rc=$?
    if [ $rc -eq 0 ] || [ $rc -ge 128 ]; then echo "$label: exit code $rc"; fail=1; fi
    if [ "$(wc -l <"$dir/err")" -ne 1 ]; then echo "$label: stderr is not one line:"; cat "$dir/err"; fail=1; fi
    if ! grep -qi "display" "$dir/err"; then echo "$label: stderr does not name the display"; fail=1; fi
}

check_no_display "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check_no_display "bad DISPLAY" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999
check_no_display "Wayland only" -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-99

if [ -n "${DISPLAY:-}" ]; then
    "$prog" >"$dir/out" 2>"$dir/err" &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; echo "with a display the program ended early (exit code $?)"; cat "$dir/err"; fail=1
    else
        kill "$pid"; wait "$pid" 2>/dev/null
    fi
fi
exit $fail
