#!/usr/bin/env bash
# Installs the build into a temporary prefix with `cmake --install --prefix`
# and runs what a user gets from there: the program opens its window and keeps
# running, the snapshot tool writes a picture, and the desktop entry and the
# icon lie where desktop menus look for them.
set -u
bin="$1"
src=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$prefix"' EXIT
fail=0
err() { echo "$*"; fail=1; }

png_size() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(32)
if data[:8] != b'\x89PNG\r\n\x1a\n':
    print("not-a-png")
else:
    w, h = struct.unpack('>II', data[16:24])
    print(f"{w}x{h}")
PY
}

if ! cmake --install "$bin" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"; rm -f "$prefix.log"
    echo "cmake --install failed"; exit 1
fi
rm -f "$prefix.log"

# Files in their places.
for exe in wuerfelgeometrik wuerfelgeometrik-snapshot; do
    [ -x "$prefix/bin/$exe" ] || err "bin/$exe missing or not executable"
done
desktop="$prefix/share/applications/org.example.wuerfelgeometrik.desktop"
svg="$prefix/share/icons/hicolor/scalable/apps/wuerfelgeometrik.svg"
cmp -s "$desktop" "$src/packaging/org.example.wuerfelgeometrik.desktop" || err "desktop entry missing or not the one in packaging/"
cmp -s "$svg" "$src/packaging/wuerfelgeometrik.svg" || err "scalable icon missing or not the one in packaging/"
python3 -c 'import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$svg" 2>/dev/null \
    || err "the icon is not an SVG document"
png="$prefix/share/icons/hicolor/64x64/apps/wuerfelgeometrik.png"
if command -v rsvg-convert >/dev/null; then
    [ "$(png_size "$png" 2>/dev/null)" = "64x64" ] || err "64x64 icon missing or of another size"
fi
[ -z "$(find "$prefix" -type f ! -path "$prefix/bin/*" ! -path "$prefix/share/*")" ] \
    || err "files outside bin/ and share/: $(find "$prefix" -type f ! -path "$prefix/bin/*" ! -path "$prefix/share/*")"

# The desktop entry: the keys a menu needs, and Exec/Icon naming what was installed.
key() { grep -m1 "^$1=" "$desktop" | cut -d= -f2-; }
[ "$(key Type)" = "Application" ] || err "desktop entry: Type"
[ "$(key Name)" = "Würfelgeometrik" ] || err "desktop entry: Name is '$(key Name)'"
[ -n "$(key Comment)" ] || err "desktop entry: no Comment"
case ";$(key Categories)" in *";Education;"*) ;; *) err "desktop entry: not in Education" ;; esac
case ";$(key Categories)" in *";Science;"*) ;; *) err "desktop entry: not in Science" ;; esac
[ -x "$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || err "desktop entry: Exec '$(key Exec)' is not an installed program"
[ "$(key Icon)" = "$(basename "$svg" .svg)" ] || err "desktop entry: Icon '$(key Icon)' is not the installed icon"
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) || err "desktop-file-validate: $out"
    echo "$out" | grep -q 'error:' && err "desktop-file-validate: $out"
fi

# The installed snapshot tool.
"$prefix/bin/wuerfelgeometrik-snapshot" 5.7 --motion all --ticks 5 --size 320x200 --out "$prefix/shot.png" \
    || err "installed snapshot tool exited $?"
[ "$(png_size "$prefix/shot.png" 2>/dev/null)" = "320x200" ] || err "installed snapshot tool wrote no 320x200 PNG"

# The installed program: started from the prefix it opens its window and keeps
# running until it is asked to end.
if [ -z "${DISPLAY:-}" ]; then
    err "no DISPLAY: cannot start the installed program"
else
    "$prefix/bin/wuerfelgeometrik" >"$prefix/stdout" 2>"$prefix/stderr" &
    pid=$!
    ours=0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        if command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
            # Only a window of this process counts: other tests may show the same caption.
            for w in $(xwininfo -root -tree 2>/dev/null | grep '"Projekt WUERFELGEOMETRIK"' | awk '{print $1}'); do
                xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -qw "$pid" && ours=1
            done
            [ $ours -eq 1 ] && break
        fi
        sleep 0.1
    done
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; rc=$?
        err "installed program ended by itself (exit code $rc): $(head -c 400 "$prefix/stderr")"
    else
        if command -v xwininfo >/dev/null && command -v xprop >/dev/null && [ $ours -eq 0 ]; then
            err "installed program shows no window \"Projekt WUERFELGEOMETRIK\""
        fi
        kill -TERM "$pid"
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid"; err "installed program did not end on SIGTERM"
        fi
        wait "$pid" 2>/dev/null
    fi
    pid=
fi

[ $fail -eq 0 ] && echo "install: all checks passed"
exit $fail
