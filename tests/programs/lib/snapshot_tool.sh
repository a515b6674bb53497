# Sourced by the program tests of the snapshot tool: $tool is the tool of the
# build directory given as the test's first argument ($bin), $dir a scratch
# directory removed on exit, and fail is set to 1 by a check that fails.
set -u
bin="$1"
tool="$bin/wuerfelgeometrik-snapshot"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

# The text --explain writes, as the window "Transformationen" copies it: a
# heading of what the frame shows, an empty line, the numbered listing, an
# empty line and what is in force at the end of the frame.
# listing FILE: the listing's lines; calls FILE: the same without numbers;
# call FILE N: the call on line N.
listing() { awk 'part == 1 && NF == 0 { exit } part == 1 { print } NF == 0 { part++ }' "$1"; }
calls() { listing "$1" | sed -E 's/^ *[0-9]+  //'; }
call() { calls "$1" | sed -n "$2p"; }

# gl_calls TRACE: the OpenGL calls of an apitrace trace, one a line, without
# their numbers, with the addresses of client arrays and objects as ADDR and
# without the GLX calls that make the offscreen context (their X resource
# numbers depend on the other clients of the display).
gl_calls() { apitrace dump --color=never "$1" | sed -E 's/^[0-9]+ //; s/0x[0-9a-f]+/ADDR/g' | grep -v '^glX'; }

# can_trace: whether this build's tool can be traced with apitrace. Not in a
# sanitizer build (apitrace's preloaded tracer cannot come before the
# sanitizer runtime; the normal build compares the calls); apitrace missing
# fails the test.
can_trace() {
    if ldd "$tool" | grep -q libasan; then
        echo "sanitizer build: the call streams are compared in the normal build"
        return 1
    fi
    command -v apitrace >/dev/null && return 0
    echo "apitrace is missing (./run installs it)"
    fail=1
    return 1
}
