#!/usr/bin/env bash
# The window follows a change of the screen's pixel ratio, both ways: an X
# server of its own with a settings daemon (xsettingsd) that announces
# 96 dpi (ratio 1) or 192 dpi (ratio 2); the test changes the announcement
# while the window is open.
set -u
bin="$1"
. "$(dirname "$0")/lib/own_xvfb.sh"
command -v xsettingsd >/dev/null || { echo "xsettingsd is not installed"; exit 1; }
# -noreset: the announcement lives in the display's settings selection and
# must survive the moments without any client.
start_own_xvfb -noreset
fail=0
for start in 96 192; do
    echo "Xft/DPI $((start * 1024))" >"$tmp/xsettings.conf"
    xsettingsd -c "$tmp/xsettings.conf" >"$tmp/xsettingsd.log" 2>&1 &
    daemon=$!
    sleep 0.5
    WG_XSETTINGS_CONF="$tmp/xsettings.conf" WG_XSETTINGS_PID=$daemon \
        "$bin/tests/projector_tests" || { echo "starting at $start dpi: failed"; fail=1; }
    kill "$daemon" 2>/dev/null
    wait "$daemon" 2>/dev/null
done
exit $fail
