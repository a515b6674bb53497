#!/usr/bin/env bash
# Started as the only client of an X server, the program keeps at least one
# connection open from its first connection to its first frame. An X server
# whose last client leaves resets itself, and a start that let that happen
# would wait for the reset. The server logs every connection (-audit 4).
set -u
bin="$1"
. "$(dirname "$0")/lib/own_xvfb.sh"
start_own_xvfb -audit 4 2>"$tmp/audit" >/dev/null

WG_REPORT_FIRST_FRAME=1 "$bin/wuerfelgeometrik" >/dev/null 2>"$tmp/err" &
prog=$!
for _ in $(seq 200); do
    grep -q "first frame at" "$tmp/err" && break
    kill -0 "$prog" 2>/dev/null || break
    sleep 0.1
done
grep -q "first frame at" "$tmp/err" || { echo "no first frame:"; cat "$tmp/err"; exit 1; }
sleep 0.3  # the server's log of the last connections

# Connections open over the start, one line of the log at a time.
result=$(awk '
    / connected from / { open++; seen++ }
    / disconnected/    { open--; if (open == 0) { print "all connections closed after " seen " connection(s)"; exit } }
    END                { if (seen == 0) print "no connection logged" }' "$tmp/audit")
if [ -n "$result" ]; then
    echo "$result; the server log:"
    cat "$tmp/audit"
    exit 1
fi
echo "one connection or more open from the first connection to the first frame"
