#!/bin/bash
# The one-way flow of the sources: window -> handlers -> state -> frame ->
# example -> tools and shapes. Fails, naming the file and line, when
#  - a file of the core (app/state, render, gltools, shapes, scenes)
#    includes Qt;
#  - the core includes anything of app/ outside app/state/;
#  - app/state/ includes the frame, the scenes, the tools or the shapes;
#  - scenes/ includes render/Frame.h (the frame includes the scenes);
#  - gltools/ or shapes/ include the frame or the scenes;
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
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" $dirs | grep -vE "$allowed")
    if [ -n "$hits" ]; then
        echo "FAILED: $name"
        echo "$hits" | sed 's/^/  /'
        fail=1
    fi
}

core="app/state render gltools shapes scenes"
for d in $core; do
    [ -d "$d" ] || { echo "FAILED: folder $d is missing"; fail=1; }
done
[ "$(ls app/state/*.cpp 2>/dev/null | wc -l)" -gt 0 ] || { echo "FAILED: app/state has no sources"; fail=1; }

rule "the core includes no Qt" "$core" '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)'
rule "the core includes nothing of app/ outside app/state/" "$core" '^\s*#\s*include\s*"app/' '#\s*include\s*"app/state/[^/"]+"'
rule "the state includes no frame, scene, tool or shape" "app/state" '^\s*#\s*include\s*"(render|scenes|gltools|shapes)/'
rule "scenes/ does not include the frame" "scenes" '^\s*#\s*include\s*"render/Frame\.h"'
rule "tools and shapes include no frame or scene" "gltools shapes" '^\s*#\s*include\s*"(render/Frame|render/RenderSetup|scenes/)'
rule "the core includes nothing of the browser edition" "$core" '^\s*#\s*include\s*"web/'
rule "the browser's OpenGL layer includes nothing of the program" "web/gl" '^\s*#\s*include\s*"(app|render|gltools|shapes|scenes|web/app)/'

if [ $fail = 0 ]; then echo "the sources keep the one-way flow"; fi
exit $fail
