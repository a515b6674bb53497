#!/usr/bin/env bash
# --language en: the picture differs from the German one only in the rows of
# its texts (computed from where the frame puts them), --explain lists the
# English texts drawn, --list-examples is English; a bad language is one
# line on stderr, exit code 2 and no file. German stays the default.
. "$(dirname "$0")/lib/snapshot_tool.sh"
rows="$bin/tests/png_rows"

"$tool" 5.4 --size 800x500 --out "$dir/de.png" --explain "$dir/de.txt" || { echo "German picture exited $?"; fail=1; }
"$tool" 5.4 --size 800x500 --language de --out "$dir/de2.png" || { echo "--language de exited $?"; fail=1; }
"$tool" 5.4 --size 800x500 --language en --out "$dir/en.png" --explain "$dir/en.txt" \
    || { echo "--language en exited $?"; fail=1; }
cmp -s "$dir/de.png" "$dir/de2.png" || { echo "--language de differs from the default"; fail=1; }

# The text rows of 5.4 in 800 x 500, perspective: the title at (-7, 10) in
# the large font (20 pixels), the heading and the values in the small one
# (15 pixels), each through gluPerspective(50, 1.6, 1, 100) and
# gluLookAt(10, 10, 30, 0, 0, 0, 0, 1, 0). A band reaches from a descender
# below the baseline to the top of a capital above it.
"$rows" "$dir/de.png" "$dir/en.png" > "$dir/rows.txt" || { echo "png_rows failed"; fail=1; }
python3 - "$dir/rows.txt" <<'PY' || fail=1
import math, sys
W, H = 800, 500
def sub(a, b): return [a[i] - b[i] for i in range(3)]
def cross(a, b): return [a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0]]
def norm(a):
    l = math.sqrt(sum(x * x for x in a)); return [x / l for x in a]
def dot(a, b): return sum(a[i] * b[i] for i in range(3))
eye = [10.0, 10.0, 30.0]
f = norm(sub([0, 0, 0], eye)); s = norm(cross(f, [0, 1, 0])); u = cross(s, f)
def window_y(x, y):
    p = [x, y, 0.0]
    d = sub(p, eye)
    ey, ez = dot(u, d), dot(f, d)  # the depth in front of the eye
    t = 1.0 / math.tan(math.radians(50) / 2)
    ndc_y = t * ey / ez
    return (ndc_y + 1) / 2 * H
texts = [(-7, 10, 20), (-5, -10, 15), (-4, -13, 15), (-4, -14, 15), (-4, -15, 15)]
bands = [(window_y(x, y) - px * 0.4, window_y(x, y) + px * 1.1) for x, y, px in texts]
rows = [int(l) for l in open(sys.argv[1]) if l.strip()]
bad = [r for r in rows if not any(lo <= r <= hi for lo, hi in bands)]
if bad:
    print("the English picture differs outside the text rows:", bad[:10], "bands", bands); sys.exit(1)
missing = [b for b in bands if not any(b[0] <= r <= b[1] for r in rows)]
if missing:
    print("no English text in the bands", missing); sys.exit(1)
PY

grep -q 'PrintText("Example 5.4: Scaling a cube", -5.00, -10.00)' "$dir/en.txt" \
    || { echo "--explain with --language en lacks the English heading"; fail=1; }
grep -q 'PrintText("Beispiel 5.4: Skalieren eines Würfels", -5.00, -10.00)' "$dir/de.txt" \
    || { echo "--explain in German lacks the German heading"; fail=1; }

"$tool" --list-examples --language en > "$dir/list_en.txt"
grep -qF "Example 5.4 (Scaling a cube)" "$dir/list_en.txt" || { echo "--list-examples --language en is not English"; fail=1; }
if grep -q "Beispiel" "$dir/list_en.txt"; then echo "--list-examples --language en holds German"; fail=1; fi
"$tool" --list-examples | grep -qF "Beispiel 5.4 (Skalierung eines Würfels)" || { echo "--list-examples is not German"; fail=1; }

"$tool" 5.4 --language xx --out "$dir/bad.png" 2> "$dir/bad.err"
rc=$?
[ $rc -eq 2 ] || { echo "--language xx exited $rc"; fail=1; }
[ "$(cat "$dir/bad.err")" = "wuerfelgeometrik-snapshot: unknown language 'xx' (de or en) (see --help)" ] \
    || { echo "--language xx said: $(cat "$dir/bad.err")"; fail=1; }
[ ! -e "$dir/bad.png" ] || { echo "--language xx wrote a file"; fail=1; }
"$tool" --help | grep -q -- '--language L' || { echo "--help lacks --language"; fail=1; }

[ $fail -eq 0 ] && echo "snapshot language: all cases passed"
exit $fail
