#!/bin/bash
# The rules the sources' includes keep (docs/architecture.md, "Source layout"). Fails,
# naming the file and line, when
#  - a file below the window (app/state, render with render/record, gltools,
#    shapes, scenes) includes Qt;
#  - an include goes up the steps window -> frame -> examples -> tools and
#    shapes (app/, render/Frame and RenderSetup, scenes/, gltools/ shapes/
#    and render/ColorTable);
#  - the state (app/state) includes anything of the steps, the recording or
#    the programs;
#  - the recording (render/record) includes anything of app/ but the
#    catalogue of texts (app/state/texts), scenes/, shapes/, tools/ or
#    render/ outside it, or of gltools/ but GLTools.h;
#  - the catalogue of texts (app/state/texts) includes anything outside it;
#  - a file outside the window and the programs includes the recording;
#  - a file of app/ other than the form's own and main.cpp includes the chief
#    header; the form's own files are WUERFELGEOMETRIK_U.cpp and the
#    Form*.cpp beside it, and they are exactly the files that define TForm1's
#    methods (each of them defines some, no other file any);
#  - a file of the window Transformationen (TransformWindow*) includes the
#    state but its texts;
#  - the core includes a file of tools/;
#  - two units (a header and its source) include each other, directly or
#    through others: the cycle is printed;
#  - the core includes anything of the browser edition (web/), or the
#    browser edition's OpenGL layer (web/gl) anything of the program.
# Reads the sources only; the argument (the build directory) is not needed.
set -u
src=$(cd "$(dirname "$0")/../.." && pwd)
cd "$src" || exit 2
fail=0

# rule NAME DIRS PATTERN [ALLOWED]: no line of the files in DIRS matches
# PATTERN, unless it also matches ALLOWED.
rule() {
    local name=$1 dirs=$2 pattern=$3 allowed=${4:-^$} hits
    hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.def' "$pattern" $dirs | grep -vE "$allowed")
    if [ -n "$hits" ]; then
        echo "FAILED: $name"
        echo "$hits" | sed 's/^/  /'
        fail=1
    fi
}

core="app/state render gltools shapes scenes"
for d in $core render/record tools; do
    [ -d "$d" ] || { echo "FAILED: folder $d is missing"; fail=1; }
done
[ "$(ls app/state/*.cpp 2>/dev/null | wc -l)" -gt 0 ] || { echo "FAILED: app/state has no sources"; fail=1; }

inc='^\s*#\s*include\s*'
rule "nothing below the window includes Qt" "$core" "$inc[<\"](Q[A-Za-z]|qt)"
rule "the state includes none of the steps, the recording or the programs" "app/state" \
    "$inc\"(app/[^/]+\$|app/[A-Za-z]+\.h|render/|scenes/|gltools/|shapes/|tools/)"
rule "the recording includes nothing of the window, the frame, the examples, the shapes or the programs" \
    "render/record" "$inc\"(app/|render/|scenes/|shapes/|tools/|gltools/)" \
    '#\s*include\s*"(render/record/|gltools/GLTools\.h"|app/state/texts/)'
rule "the catalogue of texts includes nothing outside it" "app/state/texts" "$inc\"" '#\s*include\s*"[A-Za-z]+\.h"'
rule "only the window and the programs include the recording" "app/state render gltools shapes scenes" \
    "$inc\"render/record/" "^render/record/"
# The form's own files: the chief header's source and the files of TForm1's
# methods beside it, all named Form*.cpp.
form='app/(WUERFELGEOMETRIK_U|Form[A-Z][A-Za-z]*)\.cpp'
define='^[^[:space:]/#].*\bTForm1::'  # a definition begins a line; a use is indented
rule "only the form's own files and main.cpp include the chief header" "app tools" \
    "$inc\"(app/)?WUERFELGEOMETRIK_U\.h\"" "^($form|app/main\.cpp|tools/bench/Children\.cpp):"
rule "only the form's own files define TForm1's methods" "app tools" "$define" "^$form:"
for f in app/WUERFELGEOMETRIK_U.cpp app/Form*.cpp; do
    grep -qE "$define" "$f" || { echo "FAILED: $f, one of the form's own files, defines none of TForm1's methods"; fail=1; }
done
rule "the window Transformationen includes nothing of the state but its texts" \
    "$(ls app/TransformWindow*.h app/TransformWindow*.cpp)" "$inc\"app/state/" '#\s*include\s*"app/state/texts/'
rule "the core includes nothing of the programs" "$core" "$inc\"tools/"
rule "the core includes nothing of the browser edition" "$core" "$inc\"web/"
rule "the browser's OpenGL layer includes nothing of the program" "web/gl" '^\s*#\s*include\s*"(app|render|gltools|shapes|scenes|web/app)/'

# The steps, from the window down, and the include cycles between units.
python3 - <<'PY' || fail=1
import os, re, sys

def step(path):
    """The step of a file: 1 window, 2 frame, 3 examples, 4 tools and shapes; None beside them."""
    if path.startswith("app/state/") or path.startswith("render/record/") or path.startswith("tools/"):
        return None
    if path.startswith("app/"):
        return 1
    if path.startswith("render/ColorTable."):
        return 4
    if path.startswith("render/"):
        return 2
    if path.startswith("scenes/"):
        return 3
    if path.startswith(("gltools/", "shapes/")):
        return 4
    return None

names = {1: "window", 2: "frame", 3: "examples", 4: "tools and shapes"}
files = []
for top in ("app", "render", "gltools", "shapes", "scenes", "tools", "tests"):
    for root, _, entries in os.walk(top):
        files += [os.path.join(root, e) for e in entries if e.endswith((".h", ".cpp", ".def"))]
known = set(files)
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
edges = {}  # unit -> {unit: (file, line)}
ok = True
for f in sorted(files):
    for number, text in enumerate(open(f, encoding="utf-8"), 1):
        m = include.match(text)
        if not m:
            continue
        here = os.path.normpath(os.path.join(os.path.dirname(f), m.group(1)))
        target = here if here in known else m.group(1) if m.group(1) in known else None
        if target is None:
            continue
        a, b = step(f), step(target)
        if a is not None and b is not None and b < a:
            print(f"FAILED: {f}:{number} of the {names[a]} includes {target} of the {names[b]}, a step above")
            ok = False
        ua, ub = os.path.splitext(f)[0], os.path.splitext(target)[0]
        if ua != ub:
            edges.setdefault(ua, {}).setdefault(ub, (f, number))

# Cycles between units: a depth-first search that reports each back edge's loop.
state, stack, cycles = {}, [], []
def visit(u):
    state[u] = 1
    stack.append(u)
    for v in sorted(edges.get(u, {})):
        if state.get(v) == 1:
            cycles.append(stack[stack.index(v):] + [v])
        elif v not in state:
            visit(v)
    stack.pop()
    state[u] = 2
sys.setrecursionlimit(10000)
for u in sorted(edges):
    if u not in state:
        visit(u)
for c in cycles:
    where = ", ".join("%s:%d" % edges[c[i]][c[i + 1]] for i in range(len(c) - 1))
    print("FAILED: include cycle " + " -> ".join(c) + " (" + where + ")")
    ok = False
sys.exit(0 if ok else 1)
PY

if [ $fail = 0 ]; then echo "the sources keep the one-way flow, and no units include each other"; fi
exit $fail
