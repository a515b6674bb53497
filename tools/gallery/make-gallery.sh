#!/usr/bin/env bash
# Regenerates the pictures of docs/gallery/ with the snapshot tool: one PNG of
# each example at a moment that shows its point, and an animated GIF of each
# example that moves (ImageMagick joins the tick frames of --frames).
#
# usage: tools/gallery/make-gallery.sh [BUILD_DIR]     (default: build)
#   SNAPSHOT=/path/to/wuerfelgeometrik-snapshot overrides the tool's place.
# Needs an X display; without one it runs itself under xvfb-run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
tool=${SNAPSHOT:-$build/wuerfelgeometrik-snapshot}
out=$root/docs/gallery

[ -x "$tool" ] || { echo "make-gallery: no snapshot tool at $tool (build first: ./run, or cmake --build)" >&2; exit 1; }
command -v convert >/dev/null || { echo "make-gallery: needs ImageMagick's convert (apt-get install imagemagick)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "make-gallery: no DISPLAY and no xvfb-run" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

# Every example of the table has its still picture below (the test
# docs.examples checks this file too).
for n in $("$tool" --list-examples | cut -f1); do
    grep -qE "^still +beispiel-${n//./\\.} +${n//./\\.}( |\$)" "$0" ||
        { echo "make-gallery: example $n has no picture here: add its still line (and an anim line when it moves)" >&2; exit 1; }
done

# Every picture is the client area of a 1200x700 window: large enough for the
# fixed 930x500 pixels of 5.20 and the 840x500 of 5.10, small enough for a slide.
size=1200x700
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
rm -f "$out"/beispiel-*.png "$out"/beispiel-*.gif

# Each picture says its name and number before it is made: the animations
# take a while (the snapshot tool shows its own progress on a terminal).
total=$(grep -cE '^(still|anim) +beispiel-' "$0")
made=0
announce() {
    made=$((made + 1))
    echo "make-gallery: [$made/$total] $1"
}

# still NAME EXAMPLE [options...]: one PNG of the whole client area.
still() {
    local name=$1; shift
    announce "$name.png"
    "$tool" "$@" --size "$size" --out "$out/$name.png"
}

# anim NAME CROP FRAMES EXAMPLE [options...]: FRAMES successive tick frames,
# cut to the moving part CROP (WxH+X+Y), played as the timer runs them: ten a
# second. Speeds and frame counts are chosen so that most animations loop.
anim() {
    local name=$1 crop=$2 frames=$3; shift 3
    announce "$name.gif ($frames frames)"
    "$tool" "$@" --size "$size" --frames "$frames" --out "$tmp/$name.png"
    convert -delay 10 -loop 0 "$tmp/$name"-[0-9][0-9][0-9][0-9].png -crop "$crop" +repage \
        +dither -colors 64 -layers Optimize "$out/$name.gif"
    rm -f "$tmp/$name"-*.png
}

echo "make-gallery: writing $out"
# 5.4: a box stretched along x, squashed along z, turning about all three axes.
still beispiel-5.4  5.4  --motion all --speed 3 --values 6,2,-5 --ticks 20 --axes
anim  beispiel-5.4  300x280+450+190 36 5.4 --motion all --speed 10 --values 6,2,-5 --axes
# 5.7: the cube on its circle in the x-y plane, turning three times as fast.
still beispiel-5.7  5.7  --motion all --speed 2 --values 2,3,1 --ticks 40 --axes
anim  beispiel-5.7  400x340+403+172 40 5.7 --motion all --speed 4 --values 2,3,1 --axes
# 5.10: one turning cube (with its own axes) from four eye points.
still beispiel-5.10 5.10 --motion all --speed 3 --ticks 15 --axes
anim  beispiel-5.10 760x340+160+190 36 5.10 --motion all --speed 10 --axes
# 5.19: the triangle reaches out of the view volume and is cut at its border.
still beispiel-5.19 5.19
# 5.20: one, two and three vanishing points (nothing moves here).
still beispiel-5.20 5.20
# 5.21: the standing cube seen isometric, dimetric and trimetric; the GIF turns
# it about y by a quarter turn, after which it looks the same again.
still beispiel-5.21 5.21
anim  beispiel-5.21 660x310+180+285 18 5.21 --motion y --speed 5
# 5.22: the swinging cube and the cube that circles it and turns about z.
still beispiel-5.22 5.22 --motion z --speed 3 --ticks 40
anim  beispiel-5.22 580x380+340+165 60 5.22 --motion z --speed 4
# 5.23: sun, earth and moon with the orbits tilted by 20 degrees.
still beispiel-5.23 5.23 --motion y --speed 3 --values 2,20,0 --ticks 115
anim  beispiel-5.23 360x240+418+250 36 5.23 --motion y --speed 10 --values 2,20,0
# 5.24: the robot turning while its upper arm swings and the forearm keeps its
# direction: one period of the swing (94 ticks).
still beispiel-5.24 5.24 --values 0,0,0 --ticks 30
anim  beispiel-5.24 360x300+405+130 94 5.24 --values 0,0,0
# 5.25: the 27 cubes turning about all three axes.
still beispiel-5.25 5.25 --motion all --speed 3 --ticks 15
anim  beispiel-5.25 360x350+419+170 36 5.25 --motion all --speed 10

du -ch "$out"/beispiel-* | tail -n 1
