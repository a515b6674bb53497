#!/usr/bin/env bash
# The snapshot tool's --change, --drop and --swap: the picture and --explain
# of the changed frame, the OpenGL calls of that frame (as apitrace records
# them) differing from the unchanged frame's in exactly the changed call, the
# changes kept over --frames, and one line with exit code 2 and no file for a
# change that cannot be made.
. "$(dirname "$0")/lib/snapshot_tool.sh"

# 5.4 with the values 9, 1, 5 after three ticks about x: line 20 is
# glScalef(1.90, 1.10, 1.50), line 19 the rotation before it (which the
# scale does not commute with, its y and z differing).
args=(5.4 --values 9,1,5 --motion x --ticks 3 --size 320x200)
"$tool" "${args[@]}" --out "$dir/plain.png" --explain "$dir/plain.txt" || { echo "plain call exited $?"; fail=1; }
[ "$(call "$dir/plain.txt" 20)" = "glScalef(1.90, 1.10, 1.50)" ] || { echo "line 20: $(call "$dir/plain.txt" 20)"; fail=1; }
"$tool" "${args[@]}" --change 20:3,1.1,1.5 --out "$dir/scaled.png" --explain "$dir/scaled.txt" \
    || { echo "--change exited $?"; fail=1; }
[ "$(call "$dir/scaled.txt" 20)" = "glScalef(3.00, 1.10, 1.50)  ← vorher glScalef(1.90, 1.10, 1.50)" ] \
    || { echo "--change listed: $(call "$dir/scaled.txt" 20)"; fail=1; }
diff <(calls "$dir/plain.txt" | sed 20d) <(calls "$dir/scaled.txt" | sed 20d) >/dev/null || { echo "--change changed other lines"; fail=1; }
cmp -s "$dir/plain.png" "$dir/scaled.png" && { echo "--change left the picture as it was"; fail=1; }

# The cube's colours: a wider cube shows more of its faces.
probe="$bin/tests/png_probe"
colours=(255,0,0 0,255,0 0,0,255 255,255,0 0,255,255 255,0,255)
cube_pixels() { "$probe" "$1" "${colours[@]}" | awk 'NR > 1 { n += $2 } END { print n + 0 }'; }
before=$(cube_pixels "$dir/plain.png") after=$(cube_pixels "$dir/scaled.png")
[ "$after" -gt $((before * 3 / 2)) ] || { echo "the cube did not grow: $before pixels before, $after after"; fail=1; }

# Left out, and swapped: the rotation goes, or comes after the scale.
"$tool" "${args[@]}" --drop 19 --out "$dir/dropped.png" --explain "$dir/dropped.txt" || { echo "--drop exited $?"; fail=1; }
[ "$(call "$dir/dropped.txt" 19)" = "glRotatef(3.00, 1.00, 0.00, 0.00)  ← ausgeschaltet" ] \
    || { echo "--drop listed: $(call "$dir/dropped.txt" 19)"; fail=1; }
"$tool" "${args[@]}" --swap 19 --out "$dir/swapped.png" --explain "$dir/swapped.txt" || { echo "--swap exited $?"; fail=1; }
[ "$(calls "$dir/swapped.txt" | sed -n 19,20p)" = "glScalef(1.90, 1.10, 1.50)  ← verschoben von Zeile 20
glRotatef(3.00, 1.00, 0.00, 0.00)  ← verschoben von Zeile 19" ] || { echo "--swap listed:"; calls "$dir/swapped.txt" | sed -n 19,20p; fail=1; }
for f in dropped swapped; do cmp -s "$dir/plain.png" "$dir/$f.png" && { echo "--$f left the picture as it was"; fail=1; }; done

# A push and its pop off in 5.25 (lines 16 and 22): both listed as off.
"$tool" 5.25 --size 320x200 --drop 22 --out "$dir/pair.png" --explain "$dir/pair.txt" || { echo "--drop pop exited $?"; fail=1; }
[ "$(grep -c '← ausgeschaltet' "$dir/pair.txt")" = 2 ] && [ "$(call "$dir/pair.txt" 16)" = "glPushMatrix()  ← ausgeschaltet" ] \
    || { echo "the pair is not off:"; grep -n '←' "$dir/pair.txt"; fail=1; }

# Over --frames the change stays in every frame, the angle set kept.
"$tool" 5.4 --motion x --frames 3 --size 160x100 --change 19:45,1,0,0 --out "$dir/f.png" --explain "$dir/f.txt" \
    || { echo "--frames with --change exited $?"; fail=1; }
[ "$(call "$dir/f.txt" 19)" = "glRotatef(45.00, 1.00, 0.00, 0.00)  ← vorher glRotatef(3.00, 1.00, 0.00, 0.00)" ] \
    || { echo "--frames: $(call "$dir/f.txt" 19)"; fail=1; }
cmp -s "$dir/f-0001.png" "$dir/f-0003.png" || { echo "the frames differ though the turn is fixed"; fail=1; }

# The OpenGL calls of the changed frame: the unchanged frame's, but for the
# one call changed. The tool draws the frame once unchanged before it, to read
# the lines; the frames start at their glViewport.
if can_trace; then
    last_frame() {
        gl_calls "$1" | awk '/^glViewport\(x = 0, y = 0, width = 320, height = 200\)/ { frame = "" } { frame = frame $0 "\n" } END { printf "%s", frame }'
    }
    apitrace trace -o "$dir/plain.trace" "$tool" "${args[@]}" --out "$dir/p.png" >/dev/null 2>&1
    apitrace trace -o "$dir/changed.trace" "$tool" "${args[@]}" --change 20:3,1.1,1.5 --out "$dir/c.png" >/dev/null 2>&1
    last_frame "$dir/plain.trace" >"$dir/plain.frame"
    last_frame "$dir/changed.trace" >"$dir/changed.frame"
    [ "$(wc -l <"$dir/plain.frame")" -gt 10 ] || { echo "the traced frame holds too few calls"; fail=1; }
    expected="< glScalef(x = 1.9, y = 1.1, z = 1.5)
---
> glScalef(x = 3, y = 1.1, z = 1.5)"
    [ "$(diff "$dir/plain.frame" "$dir/changed.frame" | grep -v '^[0-9]')" = "$expected" ] \
        || { echo "the traced frames differ otherwise:"; diff "$dir/plain.frame" "$dir/changed.frame" | head; fail=1; }
fi
rm -f "$dir"/*.png "$dir"/*.txt "$dir"/*.trace "$dir"/*.frame

# bad NAME MESSAGE -- ARGS: exit code 2, the one line, and no file.
bad() {
    local name=$1 message=$2; shift 3
    "$tool" "$@" --size 160x100 --out "$dir/$name.png" >"$dir/stdout" 2>"$dir/stderr"
    local rc=$?
    [ $rc -eq 2 ] || { echo "$name: exit code $rc, expected 2"; fail=1; }
    [ "$(cat "$dir/stderr")" = "wuerfelgeometrik-snapshot: $message (see --help)" ] \
        || { echo "$name: '$(cat "$dir/stderr")', expected '$message (see --help)'"; fail=1; }
    [ -e "$dir/$name.png" ] && { echo "$name: wrote a file"; fail=1; }
    rm -f "$dir/stdout" "$dir/stderr"
}
bad no_line "--drop '99': line 99 does not exist (the listing has 22 lines)" -- 5.4 --drop 99
bad past_end "--change '23:1,1,1': line 23 does not exist (the listing has 22 lines)" -- 5.4 --change 23:1,1,1
bad zero_line "--swap '0': line 0 does not exist (lines start at 1)" -- 5.4 --swap 0
bad zero_change "--change '0:3,1,1': line 0 does not exist (lines start at 1)" -- 5.4 --change 0:3,1,1
bad line_text "malformed line 'x' (a line number of --explain)" -- 5.4 --drop x
bad viewport "--change '3:0,0,9,9': line 3: glViewport() cannot be changed" -- 5.4 --change 3:0,0,9,9
bad drawing "--drop '21': line 21: DrawColorCube() cannot be left out" -- 5.4 --drop 21
bad state "--drop '18': line 18: glDisable() cannot be left out" -- 5.4 --drop 18
bad arg_count "--change '20:3,1': line 20: glScalef() takes 3 arguments, not 2" -- 5.4 --change 20:3,1
bad no_args "--change '5:1': line 5: glLoadIdentity() has no arguments" -- 5.4 --change 5:1
bad malformed "malformed change '14:3,x,1' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)" -- 5.4 --change 14:3,x,1
bad no_colon "malformed change '14' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)" -- 5.4 --change 14
bad too_large "--change '20:3,1e39,1': line 20: glScalef() argument 2 is too large (at most 3.4e+38)" -- 5.4 --change 20:3,1e39,1
# A swap refused names the line that cannot move by its number in --explain:
# the colour cube on line 21 after the scale, the push on line 20 after
# 5.22's second gluLookAt; also after a swap before it has moved the lines.
bad swap_drawing "--swap '20': line 21: DrawColorCube() cannot be moved" -- 5.4 --swap 20
bad swap_after_swap "--swap '20': line 21: DrawColorCube() cannot be moved" -- 5.4 --values 9,1,1 --swap 19 --swap 20
bad swap_push "--swap '19': line 20: glPushMatrix() cannot be moved" -- 5.22 --swap 19
bad swap_last "--swap '22': line 22: no line after it to swap with" -- 5.4 --swap 22
# Those numbers are the lines of --explain.
"$tool" 5.22 --size 160x100 --out "$dir/swing.png" --explain "$dir/swing.txt" || { echo "5.22 exited $?"; fail=1; }
[ "$(call "$dir/swing.txt" 19 | sed 's/^ *//; s/(.*//')" = gluLookAt ] && [ "$(call "$dir/swing.txt" 20 | sed 's/^ *//')" = "glPushMatrix()" ] \
    || { echo "5.22 lines 19 and 20:"; calls "$dir/swing.txt" | sed -n 19,20p; fail=1; }
"$tool" 5.4 --size 160x100 --out "$dir/cube.png" --explain "$dir/cube.txt" || { echo "5.4 exited $?"; fail=1; }
[ "$(call "$dir/cube.txt" 21)" = "DrawColorCube(1.00)  — Farbwürfel" ] || { echo "5.4 line 21: $(call "$dir/cube.txt" 21)"; fail=1; }
rm -f "$dir"/*.png "$dir"/*.txt

for option in '--change LINE:ARGS' '--drop LINE' '--swap LINE'; do
    "$tool" --help | grep -q -- "$option" || { echo "--help lacks $option"; fail=1; }
done

[ $fail -eq 0 ] && echo "snapshot changes: all cases passed"
exit $fail
