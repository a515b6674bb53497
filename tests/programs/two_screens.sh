#!/usr/bin/env bash
# The window "Transformationen" on a desktop of two screens: an X server of
# its own whose 3200 x 1080 screen is split into two monitors, a 1920 x 1080
# one and a 1280 x 720 one at its right (as a projector beside a laptop);
# the toolkit sees two screens.
set -u
bin="$1"
. "$(dirname "$0")/lib/own_xvfb.sh"
command -v xrandr >/dev/null || { echo "xrandr is not installed"; exit 1; }
# -noreset: the monitors live in the server's state and must survive the
# moments without any client.
start_own_xvfb -noreset -screen 0 3200x1080x24
xrandr --setmonitor RIGHT 1280/338x720/190+1920+0 none || exit 1
# Named after the screen's only output, the left monitor takes the place of
# the one that spans the whole screen.
xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen || exit 1
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || { xrandr --listmonitors; exit 1; }
"$bin/tests/twoscreen_tests"
