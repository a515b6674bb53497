#!/usr/bin/env bash
# The snapshot tool: a good call writes a PNG of the asked size; every bad
# argument gives one line on stderr (the reason and a hint to --help, not the
# whole usage), exit code 2 and no file; a file that cannot be written whole
# gives its reason, a non-zero exit and leaves the name as it was.
. "$(dirname "$0")/lib/snapshot_tool.sh"

"$tool" 5.4 --out "$dir/ok.png" --size 320x200 --motion all --ticks 3 --axes --parallel
rc=$?
if [ $rc -ne 0 ]; then echo "good call exited $rc"; fail=1; fi
if [ "$(python3 - "$dir/ok.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(32)
assert data[:8] == b'\x89PNG\r\n\x1a\n'
w, h = struct.unpack('>II', data[16:24])
print(f"{w}x{h}")
PY
)" != "320x200" ]; then echo "PNG is not 320x200"; fail=1; fi

# --frames: N numbered tick frames and nothing else; frame k after T warm-up
# ticks is the picture after T+k ticks, and the frames move.
png_size() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(32)
if data[:8] == b'\x89PNG\r\n\x1a\n':
    print("%dx%d" % struct.unpack('>II', data[16:24]))
else:
    print("none")
PY
}
frames="$dir/frames"
mkdir "$frames"
"$tool" 5.7 --motion all --speed 7 --after 5.7 --ticks 2 --frames 3 --size 160x100 --out "$frames/anim.png" \
    || { echo "--frames call exited $?"; fail=1; }
if [ "$(cd "$frames" && ls | tr '\n' ' ')" != "anim-0001.png anim-0002.png anim-0003.png " ]; then
    echo "--frames 3 wrote: $(ls "$frames")"; fail=1
fi
for f in "$frames"/anim-000[1-3].png; do
    [ "$(png_size "$f")" = "160x100" ] || { echo "$f is not a 160x100 PNG"; fail=1; }
done
for k in 1 3; do
    "$tool" 5.7 --motion all --speed 7 --after 5.7 --ticks $((2 + k)) --size 160x100 --out "$dir/single$k.png"
    cmp -s "$dir/single$k.png" "$frames/anim-000$k.png" || { echo "frame $k is not the picture after $((2 + k)) ticks"; fail=1; }
done
cmp -s "$frames/anim-0001.png" "$frames/anim-0003.png" && { echo "frames 1 and 3 are alike: the clock did not run"; fail=1; }
# The first tick already runs at the speed field's value, as in the window,
# which has painted before its timer fires: with or without a frame before.
"$tool" 5.4 --motion z --speed 7 --ticks 3 --size 160x100 --out "$dir/single_fresh.png"
"$tool" 5.4 --motion z --speed 7 --after 5.4 --ticks 3 --size 160x100 --out "$dir/single_after.png"
cmp -s "$dir/single_fresh.png" "$dir/single_after.png" || { echo "the first tick does not run at the speed field's value"; fail=1; }
rm -f "$dir"/single*.png
"$tool" 5.4 --frames 2 --size 64x48 --out "$frames/seq" || { echo "--frames without .png exited $?"; fail=1; }
[ -f "$frames/seq-0001.png" ] && [ -f "$frames/seq-0002.png" ] && [ ! -e "$frames/seq-0003.png" ] \
    || { echo "--out without .png: $(ls "$frames")"; fail=1; }
rm -rf "$frames"

# bad NAME [MESSAGE] -- ARGS: exit code 2, one line on stderr that starts
# with the tool's name and says MESSAGE, and no file. A bad argument's line
# ends with a hint to --help; a file that cannot be written gives its reason.
bad() {
    local name=$1 message=""; shift
    if [ "$1" != "--" ]; then message=$1; shift; fi
    shift
    local out="$dir/$name.png"
    "$tool" "$@" >"$dir/stdout" 2>"$dir/stderr"
    local rc=$?
    local first
    first=$(head -n 1 "$dir/stderr")
    if [ $rc -ne 2 ]; then echo "$name: exit code $rc, expected 2"; fail=1; fi
    if [ "$(wc -l <"$dir/stderr")" -ne 1 ]; then echo "$name: not one line on stderr:"; cat "$dir/stderr"; fail=1; fi
    local hint=" (see --help)"
    case "$first" in
    "wuerfelgeometrik-snapshot: cannot write '"*"': "*) hint="" ;;
    "wuerfelgeometrik-snapshot: "*" (see --help)") ;;
    *) echo "$name: message '$first'"; fail=1 ;;
    esac
    if [ -n "$message" ] && [ "$first" != "wuerfelgeometrik-snapshot: $message$hint" ]; then
        echo "$name: message '$first', expected '$message$hint'"; fail=1
    fi
    if [ -e "$out" ]; then echo "$name: wrote a file"; fail=1; fi
    if [ -n "$(ls -A "$dir" | grep -v -e '^ok.png$' -e '^stdout$' -e '^stderr$')" ]; then
        echo "$name: left files: $(ls -A "$dir")"; fail=1
    fi
}

bad unknown_example -- 5.5 --out "$dir/unknown_example.png"
bad no_example -- --out "$dir/no_example.png"
bad two_examples -- 5.4 5.7 --out "$dir/two_examples.png"
bad missing_out -- 5.4
bad empty_out -- 5.4 --out ""
bad malformed_size -- 5.4 --size 12x --out "$dir/malformed_size.png"
bad size_letters -- 5.4 --size axb --out "$dir/size_letters.png"
bad zero_size -- 5.4 --size 0x100 --out "$dir/zero_size.png"
bad negative_size -- 5.4 --size 100x-5 --out "$dir/negative_size.png"
bad values_two -- 5.4 --values 1,2 --out "$dir/values_two.png"
bad values_text -- 5.4 --values 1,x,3 --out "$dir/values_text.png"
bad values_overflow -- 5.4 --values 1,2,2147483648 --out "$dir/values_overflow.png"
bad bad_motion -- 5.4 --motion w --out "$dir/bad_motion.png"
bad bad_speed -- 5.4 --speed fast --out "$dir/bad_speed.png"
bad bad_after -- 5.4 --after 5.7,9 --out "$dir/bad_after.png"
bad negative_ticks -- 5.4 --ticks -1 --out "$dir/negative_ticks.png"
bad unknown_option "unknown option '--colour'" -- 5.4 --colour red --out "$dir/unknown_option.png"
bad unwritable_dir "cannot write '$dir/no/such/dir/x.png': No such file or directory" -- 5.4 --out "$dir/no/such/dir/x.png"
bad out_is_dir "cannot write '$dir': Is a directory" -- 5.4 --out "$dir"
bad frames_zero -- 5.4 --frames 0 --out "$dir/frames_zero.png"
bad frames_negative -- 5.4 --frames -3 --out "$dir/frames_negative.png"
bad frames_text -- 5.4 --frames ten --out "$dir/frames_text.png"
bad frames_too_many -- 5.4 --frames 10000 --out "$dir/frames_too_many.png"
bad frames_missing -- 5.4 --out "$dir/frames_missing.png" --frames
bad frames_unwritable -- 5.4 --frames 2 --out "$dir/no/such/dir/x.png"
bad pixel_ratio_zero -- 5.4 --pixel-ratio 0 --out "$dir/pixel_ratio_zero.png"
bad pixel_ratio_five "pixel ratio '5' out of range (1 to 4)" -- 5.4 --pixel-ratio 5 --out "$dir/pixel_ratio_five.png"
bad pixel_ratio_fraction "malformed pixel ratio '1.5' (a whole number from 1 to 4)" -- 5.4 --pixel-ratio 1.5 --out "$dir/pixel_ratio_fraction.png"
bad pixel_ratio_missing -- 5.4 --out "$dir/pixel_ratio_missing.png" --pixel-ratio
bad pixel_ratio_too_large -- 5.4 --size 4097x100 --pixel-ratio 2 --out "$dir/pixel_ratio_too_large.png"
bad out_jpg "--out '$dir/out_jpg.jpg': the tool writes PNG only (give a name ending in .png)" -- \
    5.4 --out "$dir/out_jpg.jpg"
bad explain_is_out "--explain '$dir/explain_is_out.png' names the file of a picture ('$dir/explain_is_out.png')" -- \
    5.4 --out "$dir/explain_is_out.png" --explain "$dir/explain_is_out.png"
bad explain_unwritable "cannot write '$dir/no/dir/l.txt': No such file or directory" -- \
    5.4 --out "$dir/explain_unwritable.png" --explain "$dir/no/dir/l.txt"

# A file that cannot be written whole: the reason, a non-zero exit, and every
# name as it was (the files are written beside their names and moved there).
# written NAME -- ARGS: the one line of stderr for a run that fails to write.
written() {
    local name=$1; shift 2
    "$tool" --size 64x48 "$@" >"$dir/stdout" 2>"$dir/stderr"
    local rc=$?
    [ $rc -ne 0 ] || { echo "$name: exit code 0 though the file was not written"; fail=1; }
    [ "$(wc -l <"$dir/stderr")" -eq 1 ] || { echo "$name: not one line on stderr:"; cat "$dir/stderr"; fail=1; }
    head -n 1 "$dir/stderr"
}
if [ -w /dev/full ]; then
    [ "$(written full -- 5.4 --out /dev/full)" = \
      "wuerfelgeometrik-snapshot: cannot write '/dev/full': No space left on device" ] \
        || { echo "--out /dev/full: $(cat "$dir/stderr")"; fail=1; }
    echo old >"$dir/kept.png"
    [ "$(written full_listing -- 5.4 --out "$dir/kept.png" --explain /dev/full)" = \
      "wuerfelgeometrik-snapshot: cannot write '/dev/full': No space left on device" ] \
        || { echo "--explain /dev/full: $(cat "$dir/stderr")"; fail=1; }
    [ "$(cat "$dir/kept.png")" = old ] || { echo "the picture was replaced though its listing failed"; fail=1; }
    rm -f "$dir/kept.png"
fi
# The second frame of a series cannot be written (its name is a directory):
# the series is taken back, and nothing is left beside the names.
mkdir -p "$dir/series" "$dir/series/s-0002.png"
[ "$(written series -- 5.7 --motion z --frames 3 --out "$dir/series/s.png")" = \
  "wuerfelgeometrik-snapshot: cannot write '$dir/series/s-0002.png': Is a directory" ] \
    || { echo "--frames into a directory: $(cat "$dir/stderr")"; fail=1; }
[ "$(ls -A "$dir/series")" = "s-0002.png" ] || { echo "a failed series left: $(ls -A "$dir/series")"; fail=1; }
rm -rf "$dir/series" "$dir/stdout" "$dir/stderr"
# A good run leaves its files and nothing beside them.
mkdir "$dir/good"
"$tool" 5.7 --frames 2 --size 64x48 --out "$dir/good/g.png" --explain "$dir/good/g.txt" \
    || { echo "a good series exited $?"; fail=1; }
[ "$(ls -A "$dir/good" | tr '\n' ' ')" = "g-0001.png g-0002.png g.txt " ] \
    || { echo "a good series left: $(ls -A "$dir/good")"; fail=1; }
rm -rf "$dir/good"

# --pixel-ratio N: the PNG is N times the size each way, marked as N*96 dpi;
# ratio 1 is the picture without the option, byte for byte.
"$tool" 5.20 --axes --size 160x100 --pixel-ratio 2 --out "$dir/ratio2.png" || { echo "--pixel-ratio 2 exited $?"; fail=1; }
[ "$(png_size "$dir/ratio2.png")" = "320x200" ] || { echo "--pixel-ratio 2 PNG is not 320x200"; fail=1; }
python3 - "$dir/ratio2.png" <<'PY' || { echo "--pixel-ratio 2 PNG is not marked 192 dpi"; fail=1; }
import struct, sys
data = open(sys.argv[1], 'rb').read()
i = data.find(b'pHYs')
assert i > 0 and struct.unpack('>IIB', data[i + 4:i + 13]) == (7559, 7559, 1)
PY
"$tool" 5.20 --axes --size 160x100 --pixel-ratio 1 --out "$dir/ratio1.png"
"$tool" 5.20 --axes --size 160x100 --out "$dir/ratio_default.png"
cmp -s "$dir/ratio1.png" "$dir/ratio_default.png" || { echo "--pixel-ratio 1 differs from the default"; fail=1; }
rm -f "$dir"/ratio*.png
"$tool" --help | grep -q -- '--pixel-ratio N' || { echo "--help lacks --pixel-ratio"; fail=1; }
"$tool" --help | grep -q -- 'PNG only' || { echo "--help does not say that it writes PNG only"; fail=1; }

"$tool" --help | grep -q -- '--frames N' || { echo "--help lacks --frames"; fail=1; }
"$tool" --help | grep -q -- '--outer-width N' || { echo "--help lacks the options"; fail=1; }
"$tool" --version | grep -Eq '^wuerfelgeometrik-snapshot [0-9]+\.[0-9]+' || { echo "--version"; fail=1; }

[ $fail -eq 0 ] && echo "snapshot arguments: all cases passed"
exit $fail
