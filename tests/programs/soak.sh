#!/usr/bin/env bash
# A short soak run: 5,000 frames through every example with the clock, the
# motion, the speed and the values changing. The program checks its own
# figures (GL errors, quadric objects, stack depths, memory growth); here we
# also check that it printed them and that it drew every frame.
set -euo pipefail
bin="$1"
out=$("$bin/wuerfelgeometrik-soak" --frames 5000) || { echo "$out"; echo "soak run failed" >&2; exit 1; }
echo "$out"
grep -q '^frames drawn: 5000 ' <<<"$out"
grep -q '^GL errors seen: 0$' <<<"$out"
grep -q '^quadric objects alive: 3 ' <<<"$out"
grep -q '^matrix stack depths after frames: modelview 1\.\.1, projection 1\.\.1$' <<<"$out"
grep -q '^result: pass$' <<<"$out"
