# Sourced by the program tests that need an X server of their own. Makes a
# scratch folder $tmp and, on exit, stops the program whose pid the caller
# puts in $prog, stops the X server and removes $tmp.
#   start_own_xvfb [Xvfb options...]
# starts Xvfb on a free display number with a 1280x1024 screen, exports
# DISPLAY and waits for the socket.
tmp=$(mktemp -d)
prog=""
own_xvfb=""
stop_own_xvfb() {
    [ -n "$prog" ] && kill "$prog" 2>/dev/null
    [ -n "$own_xvfb" ] && kill "$own_xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap stop_own_xvfb EXIT

start_own_xvfb() {
    local d n=""
    for d in $(seq 140 170); do
        [ -e "/tmp/.X${d}-lock" ] || [ -e "/tmp/.X11-unix/X${d}" ] && continue
        n=$d
        break
    done
    [ -n "$n" ] || { echo "no free display number"; exit 1; }
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp "$@" &
    own_xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
    echo "Xvfb did not start on :$n"
    exit 1
}
