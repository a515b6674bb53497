#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary directory and checks
# what dpkg-deb reads from it: the file list, the control fields, that Depends
# names the package of every shared library the binaries load, the copyright
# file and the changelog; then Debian's own checker, lintian, must report no
# error and no warning.
set -u
bin="$1"
src=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
err() { echo "$*"; fail=1; }

for tool in cpack dpkg-deb dpkg readelf lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
if ! cpack --config "$bin/CPackConfig.cmake" -G DEB -B "$dir/out" >"$dir/cpack.log" 2>&1; then
    cat "$dir/cpack.log"; echo "cpack failed"; exit 1
fi
debs=("$dir"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, got: $(ls "$dir/out")"; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$("$bin/wuerfelgeometrik-snapshot" --version | awk '{print $2}')
[ "$(basename "$deb")" = "wuerfelgeometrik_${version}_${arch}.deb" ] || err "file name $(basename "$deb")"

# The file list.
dpkg-deb -c "$deb" >"$dir/list" || { echo "dpkg-deb -c failed"; exit 1; }
has() { grep -Eq "^$1 +[^ ]+ +[0-9]+ [0-9-]+ [0-9:]+ \./$2\$" "$dir/list"; }
has '-rwxr-xr-x' usr/bin/wuerfelgeometrik || err "usr/bin/wuerfelgeometrik missing or not executable"
has '-rwxr-xr-x' usr/bin/wuerfelgeometrik-snapshot || err "usr/bin/wuerfelgeometrik-snapshot missing or not executable"
has '-rw-r--r--' usr/share/applications/org.example.wuerfelgeometrik.desktop || err "desktop entry missing"
has '-rw-r--r--' usr/share/metainfo/org.example.wuerfelgeometrik.metainfo.xml || err "AppStream metainfo missing"
has '-rw-r--r--' usr/share/doc/wuerfelgeometrik/copyright || err "copyright file missing"
has '-rw-r--r--' usr/share/doc/wuerfelgeometrik/changelog.gz || err "changelog.gz missing"
for page in wuerfelgeometrik wuerfelgeometrik-snapshot; do
    has '-rw-r--r--' "usr/share/man/man1/$page.1.gz" || err "manual page $page.1.gz missing"
done
has '-rw-r--r--' usr/share/icons/hicolor/scalable/apps/wuerfelgeometrik.svg || err "scalable icon missing"
if command -v rsvg-convert >/dev/null; then
    has '-rw-r--r--' usr/share/icons/hicolor/64x64/apps/wuerfelgeometrik.png || err "64x64 icon missing"
fi
outside=$(awk '{print $6}' "$dir/list" | grep -Ev '^\./$|^\./usr/$|^\./usr/(bin|share)/')
[ -z "$outside" ] || err "files outside usr/bin and usr/share: $outside"
[ -z "$(awk '$2 != "root/root"' "$dir/list")" ] || err "files not owned by root: $(awk '$2 != "root/root"' "$dir/list")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "wuerfelgeometrik" ] || err "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || err "Version '$(field Version)', the program says '$version'"
[ "$(field Architecture)" = "$arch" ] || err "Architecture: $(field Architecture)"
echo "$(field Maintainer)" | grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' || err "Maintainer: '$(field Maintainer)'"
[ -n "$(field Description)" ] || err "no Description"
[ "$(field Section)" = "education" ] || err "Section: $(field Section)"
depends=$(field Depends)
# Each alternative group as "a|b|c" with versions stripped.
groups=$(echo "$depends" | tr ',' '\n' | sed -E 's/\([^)]*\)//g; s/[[:space:]]//g' | grep .)
declared() {  # package name -> true if some group names it
    echo "$groups" | tr '|' '\n' | grep -qx "$1"
}
for p in libqt6widgets6 libqt6gui6 libqt6core6 libgl1 libglu1-mesa libglut3.12 \
         libfontconfig1 libfreetype6 libx11-6 fonts-liberation libc6 libstdc++6; do
    declared "$p" || err "Depends lacks $p: $depends"
done
dpkg-deb -I "$deb" control >/dev/null || err "no control file"

# Every library the packaged binaries load directly comes from a declared package.
mkdir "$dir/root"
dpkg-deb -x "$deb" "$dir/root" || { echo "dpkg-deb -x failed"; exit 1; }
for exe in "$dir"/root/usr/bin/*; do
    for lib in $(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$exe" | awk -v l="$lib" '$1 == l && $2 == "=>" {print $3; exit}')
        [ -n "$path" ] || { err "$(basename "$exe"): $lib not found on this system"; continue; }
        owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1)
        [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1)
        [ -n "$owner" ] || { err "$(basename "$exe"): no package owns $path"; continue; }
        declared "$owner" || err "$(basename "$exe") needs $lib from $owner, which Depends does not name"
    done
done

# The copyright file: machine-readable, the MIT (Expat) licence with the text
# of LICENSE.
copyright="$dir/root/usr/share/doc/wuerfelgeometrik/copyright"
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || err "copyright: not in the machine-readable format"
    grep -qx 'Copyright: [0-9-]* the Würfelgeometrik authors' "$copyright" || err "copyright: no Copyright line of the authors"
    grep -qx 'License: Expat' "$copyright" || err "copyright: the licence is not Expat (MIT)"
    # The stand-alone licence paragraph, its lines without the leading blank
    # and "." for empty lines, is the licence text of LICENSE.
    awk 'prev == "" && $0 == "License: Expat" {on = 1; prev = $0; next}
         on && /^ / {sub(/^ /, ""); if ($0 == ".") $0 = ""; print; prev = $0; next}
         {on = 0; prev = $0}' "$copyright" >"$dir/copyright.text"
    sed -n '/^Permission/,$p' "$src/LICENSE" | diff -q - "$dir/copyright.text" >/dev/null \
        || err "copyright: the licence text is not the one of LICENSE"
fi

# The changelog: its newest entry is this version of this package.
changelog="$dir/root/usr/share/doc/wuerfelgeometrik/changelog.gz"
if [ -f "$changelog" ]; then
    top=$(gzip -dc "$changelog" | head -n 1)
    echo "$top" | grep -Eq "^wuerfelgeometrik \\($(echo "$version" | sed 's/\./\\./g')\\) [a-z-]+; urgency=[a-z]+\$" \
        || err "changelog: newest entry '$top' is not version $version"
fi

# Debian's checker on the package. A tag that cannot be avoided is overridden
# with its reason in packaging/lintian-overrides, which the package carries.
if ! lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$dir/lintian.log" 2>&1; then
    err "lintian reports errors or warnings:"; cat "$dir/lintian.log"
elif grep -Eq '^[EW]: ' "$dir/lintian.log"; then
    err "lintian reports:"; cat "$dir/lintian.log"
fi

[ $fail -eq 0 ] && echo "package: all checks passed"
exit $fail
