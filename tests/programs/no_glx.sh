#!/usr/bin/env bash
# On a display without GLX the program shows the error in a message box,
# opens its window all the same after the box is closed, and keeps running
# without drawing; it neither crashes nor ends.
set -u
bin="$1"
. "$(dirname "$0")/lib/own_xvfb.sh"
start_own_xvfb -extension GLX >/dev/null 2>&1

"$bin/wuerfelgeometrik" >"$tmp/out" 2>&1 &
prog=$!
fail=0

# Top-level windows of the program with their width: "name width".
windows() {
    xwininfo -root -children 2>/dev/null | grep '"Projekt WUERFELGEOMETRIK"' |
        sed -E 's/.* ([0-9]+)x([0-9]+)\+.*/\1/'
}
box=""
for _ in $(seq 100); do
    box=$(xwininfo -root -children 2>/dev/null | grep '"Projekt WUERFELGEOMETRIK"' | awk '{print $1}' | head -n 1)
    [ -n "$box" ] && break
    kill -0 "$prog" 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 "$prog" 2>/dev/null; then
    echo "the program ended: $(cat "$tmp/out")"
    exit 1
fi
[ -n "$box" ] || { echo "no message box appeared"; fail=1; }
width=$(windows | head -n 1)
if [ -n "$width" ] && [ "$width" -ge 1000 ]; then echo "the main window opened before the box was closed"; fail=1; fi

# Close the box with Enter, as the user would.
xdotool key --window "$box" Return 2>/dev/null
opened=""
for _ in $(seq 50); do
    for w in $(windows); do [ "$w" -ge 1000 ] && opened=1; done
    [ -n "$opened" ] && break
    sleep 0.1
done
[ -n "$opened" ] || { echo "the main window did not open after the message box"; fail=1; }
sleep 1.5
kill -0 "$prog" 2>/dev/null || { echo "the program ended while running without a context"; fail=1; }
if grep -qi "freeglut\|segmentation\|abort" "$tmp/out"; then echo "unexpected output: $(cat "$tmp/out")"; fail=1; fi
[ $fail -eq 0 ] && echo "no GLX: message box, window opened, program running"
exit $fail
