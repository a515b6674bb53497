#!/usr/bin/env bash
# No fonts at all: fontconfig pointed at an empty configuration (no font
# directory). The snapshot tool, which runs the program's own start and
# frames, must still exit 0 and write its PNG; the picture has the
# background and everything but text: no black title or caption pixels.
# The same pictures with the system's fonts do have them, so the check sees
# text where there is some.
set -euo pipefail
bin="$1"
snap="$bin/wuerfelgeometrik-snapshot"
probe="$bin/tests/png_probe"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>CACHE</cachedir>
</fontconfig>
XML
sed -i "s|CACHE|$work/cache|" "$work/fonts.conf"

count() {  # count FILE R,G,B -> number of pixels of that colour
    "$probe" "$1" "$2" | awk -v c="$2" '$1 == c { print $2 }'
}
fail() { echo "nofonts: $*" >&2; exit 1; }

size=1200x600
total=$((1200 * 600))
background=255,255,230
black=0,0,0

# No example: only the title, which needs a font.
FONTCONFIG_FILE="$work/fonts.conf" "$snap" 0 --size "$size" --out "$work/none.png" ||
    fail "the snapshot tool failed without fonts"
[ -s "$work/none.png" ] || fail "no PNG written without fonts"
[ "$(count "$work/none.png" $background)" -eq "$total" ] || fail "the picture without fonts is not all background"
[ "$(count "$work/none.png" $black)" -eq 0 ] || fail "black pixels without fonts"

"$snap" 0 --size "$size" --out "$work/none-fonts.png"
[ "$(count "$work/none-fonts.png" $black)" -gt 100 ] || fail "with fonts the title shows no black pixels"

# Example 5.4: the colour cube is drawn, its black texts are not.
FONTCONFIG_FILE="$work/fonts.conf" "$snap" 5.4 --motion all --ticks 5 --size "$size" --out "$work/cube.png" ||
    fail "the snapshot tool failed on 5.4 without fonts"
[ "$(count "$work/cube.png" $black)" -eq 0 ] || fail "black text pixels in 5.4 without fonts"
bg=$(count "$work/cube.png" $background)
[ $((total - bg)) -gt 1000 ] || fail "the cube of 5.4 is missing without fonts"

"$snap" 5.4 --motion all --ticks 5 --size "$size" --out "$work/cube-fonts.png"
[ "$(count "$work/cube-fonts.png" $black)" -gt 100 ] || fail "with fonts 5.4 shows no black text"
echo "nofonts: pass"
