# Sourced by the program tests of the snapshot tool: $tool is the tool of the
# build directory given as the test's first argument ($bin), $dir a scratch
# directory removed on exit, and fail is set to 1 by a check that fails.
set -u
bin="$1"
tool="$bin/wuerfelgeometrik-snapshot"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
