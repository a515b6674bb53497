#!/usr/bin/env bash
# The snapshot tool's --explain: it writes the listing of the calls of the
# frame it renders (UTF-8), and that frame makes the same OpenGL calls (as
# apitrace records them) and gives the same picture as without it.
. "$(dirname "$0")/lib/snapshot_tool.sh"


# 5.4 with the values 9, 1, 1 after three ticks about x: the rotation by 3
# degrees, then the scale by 1.9, 1.1, 1.1, then the colour cube, lighting
# off around it (state lines, marked as such in the plain text).
"$tool" 5.4 --values 9,1,1 --motion x --ticks 3 --size 320x200 --out "$dir/a.png" --explain "$dir/a.txt" \
    || { echo "--explain call exited $?"; fail=1; }
expected="Transformationen – Beispiel 5.4
Takte seit dem Öffnen: 3
Projektion: Perspektivprojektion
Bewegung: x-Achse
Geschwindigkeit: 1
Value1: 9, Value2: 1, Value3: 1"
[ "$(head -n 6 "$dir/a.txt")" = "$expected" ] && [ -z "$(sed -n 7p "$dir/a.txt")" ] \
    || { echo "5.4 heading:"; head -n 7 "$dir/a.txt"; fail=1; }
expected="glDisable(GL_LIGHTING)  — Zustand
glRotatef(3.00, 1.00, 0.00, 0.00)
glScalef(1.90, 1.10, 1.10)
DrawColorCube(1.00)  — Farbwürfel
glEnable(GL_LIGHTING)  — Zustand"
[ "$(calls "$dir/a.txt" | tail -n 5)" = "$expected" ] || { echo "5.4 listing ends:"; calls "$dir/a.txt" | tail -n 5; fail=1; }
expected="glClearColor(1.00, 1.00, 0.90, 1.00)  — Zustand
glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)  — Zustand
glViewport(0, 0, 320, 200)"
[ "$(calls "$dir/a.txt" | head -n 3)" = "$expected" ] || { echo "5.4 listing starts:"; listing "$dir/a.txt" | head -n 3; fail=1; }
# Every state call marked, and nothing else: the calls of glClear and the
# state (their names), and the lines that are neither.
state='^(glClear|glClearColor|glEnable|glDisable|glLightfv|glLightModelf|glMaterialfv|glColor[34]fv?|glLineWidth|glPointSize|glPolygonMode|glShadeModel|gluQuadricDrawStyle)\('
unmarked=$(calls "$dir/a.txt" | grep -E "$state" | grep -vc '  — Zustand$')
marked_other=$(calls "$dir/a.txt" | grep -vE "$state" | grep -c 'Zustand')
[ "$unmarked" -eq 0 ] && [ "$marked_other" -eq 0 ] && [ "$(calls "$dir/a.txt" | grep -c '  — Zustand$')" -ge 5 ] \
    || { echo "the state lines are not all and only marked:"; calls "$dir/a.txt"; fail=1; }
# Numbered 1, 2, ... in the order of the record, right-aligned.
n=$(listing "$dir/a.txt" | wc -l)
[ "$n" -gt 15 ] && [ "$(listing "$dir/a.txt" | sed -E 's/^ *([0-9]+)  .*/\1/' | tr '\n' ' ')" = "$(seq -s ' ' 1 "$n") " ] \
    || { echo "the lines are not numbered 1 to $n:"; listing "$dir/a.txt" | head -n 12; fail=1; }
calls "$dir/a.txt" | grep -qxF 'PrintText("Beispiel 5.4: Skalieren eines Würfels", -5.00, -10.00)  — Text' \
    || { echo "the title line is not there in UTF-8"; fail=1; }
# At the end, what is in force there: lighting on again, light 0.
grep -qxF "In Kraft am Ende des Bildes" "$dir/a.txt" || { echo "no heading of the details"; fail=1; }
grep -qxF "Beleuchtung (GL_LIGHTING): ein, Lichter: GL_LIGHT0" "$dir/a.txt" \
    || { echo "no state in force:"; tail -n 8 "$dir/a.txt"; fail=1; }
# The viewport on one line, the matrix mode on the next.
[ "$(grep -A1 '^Viewport:' "$dir/a.txt")" = "Viewport: x 0, y 0, Breite 320, Höhe 200
Matrixmodus: GL_MODELVIEW" ] || { echo "the viewport:"; grep -A2 '^Viewport:' "$dir/a.txt"; fail=1; }
iconv -f UTF-8 -t UTF-8 "$dir/a.txt" >/dev/null || { echo "the listing is not UTF-8"; fail=1; }

# The same picture without --explain, byte for byte.
"$tool" 5.4 --values 9,1,1 --motion x --ticks 3 --size 320x200 --out "$dir/b.png"
cmp -s "$dir/a.png" "$dir/b.png" || { echo "the picture differs with --explain"; fail=1; }

# With --frames the listing is that of the last frame written.
"$tool" 5.7 --motion z --frames 2 --size 160x100 --out "$dir/f.png" --explain "$dir/f.txt" \
    || { echo "--frames --explain exited $?"; fail=1; }
calls "$dir/f.txt" | grep -qxF 'glRotatef(2.00, 0.00, 0.00, 1.00)' || { echo "--frames: not the last frame's calls"; fail=1; }
grep -qxF 'Takte seit dem Öffnen: 2' "$dir/f.txt" || { echo "--frames: not the last frame's ticks"; fail=1; }

# The same OpenGL calls with and without the listing, call for call (the
# addresses of client arrays and objects aside, and the GLX calls that make
# the offscreen context, whose X resource numbers depend on the other clients
# of the display).
if can_trace; then
    for example in 5.24 5.25; do
        args=("$example" --values 1,0,0 --motion all --ticks 3 --axes --size 320x200)
        apitrace trace -o "$dir/plain.trace" "$tool" "${args[@]}" --out "$dir/plain.png" >/dev/null 2>&1
        apitrace trace -o "$dir/explain.trace" "$tool" "${args[@]}" --out "$dir/explain.png" \
            --explain "$dir/explain.txt" >/dev/null 2>&1
        for t in plain explain; do
            gl_calls "$dir/$t.trace" >"$dir/$t.dump"
        done
        calls=$(grep -c 'glVertex\|glDrawElements\|gluCylinder\|glRotatef' "$dir/plain.dump")
        [ "$calls" -gt 10 ] || { echo "$example: the trace holds too few calls ($calls)"; fail=1; }
        cmp -s "$dir/plain.dump" "$dir/explain.dump" \
            || { echo "$example: the calls differ with --explain:"; diff "$dir/plain.dump" "$dir/explain.dump" | head; fail=1; }
        [ -s "$dir/explain.txt" ] || { echo "$example: no listing under apitrace"; fail=1; }
    done
fi

# Bad uses: no file name, an unwritable file; nothing is written.
"$tool" 5.4 --out "$dir/c.png" --explain 2>/dev/null; rc=$?
[ $rc -eq 2 ] && [ ! -e "$dir/c.png" ] || { echo "--explain without a file: exit $rc"; fail=1; }
"$tool" 5.4 --out "$dir/d.png" --explain "$dir/no/such/dir/d.txt" 2>/dev/null; rc=$?
[ $rc -eq 2 ] && [ ! -e "$dir/d.png" ] || { echo "--explain to an unwritable file: exit $rc"; fail=1; }
"$tool" --help | grep -q -- '--explain FILE' || { echo "--help lacks --explain"; fail=1; }

[ $fail -eq 0 ] && echo "explain: all cases passed"
exit $fail
