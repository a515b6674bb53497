# Sourced by the program tests that look at the installed files: installs the
# build given as the test's first argument ($bin) into a scratch prefix
# ($prefix, removed on exit); $src is the source tree; err records a failure.
#   install_to_prefix TOOL PACKAGE
# first makes sure that TOOL, which the test needs, is there.
bin="$1"
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
err() { echo "$*"; fail=1; }

install_to_prefix() {
    command -v "$1" >/dev/null || { echo "$1 is not installed (package $2)"; exit 1; }
    cmake --install "$bin" --prefix "$prefix" >"$prefix/install.log" 2>&1 || { cat "$prefix/install.log"; exit 1; }
}
