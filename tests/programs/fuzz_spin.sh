#!/usr/bin/env bash
# Hostile input to the spin fields: builds the libFuzzer target for reading
# and stepping a field's text with clang (address and undefined-behaviour
# sanitizers on), runs it on a few hand-made texts, on pastes of 100,000
# characters, and then fuzzes for a bounded time. Any mismatch with the
# reference, crash or sanitizer report fails the test.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"

cxx=""
for c in clang++-14 clang++; do
    if command -v "$c" >/dev/null 2>&1; then cxx="$c"; break; fi
done
[ -n "$cxx" ] || { echo "fuzz_spin: clang++ (clang-14, libclang-rt-14-dev) is not installed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$src" "$src/tests/fuzz/SpinTextFuzz.cpp" "$src/app/state/SpinText.cpp" -o "$work/spin_fuzz"

# Seeds: 9 bytes of field set-up (no range, step up) and the text.
mkdir -p "$work/seeds" "$work/corpus"
n=0
for text in "" "-" "+" "0" "7" "-20" "+6" "2147483647" "2147483648" "-2147483648" "-2147483649" \
            "00000000000000000000000000042" "-0" "1,5" "1.5" " 12" "12 " "1e3" "0x10" "--1" "+-1" \
            "99999999999999999999999999" "$(printf '\xfc')"; do
    printf '\0\0\0\0\0\0\0\0\0%s' "$text" > "$work/seeds/seed$n"
    n=$((n + 1))
done
# Wert1's range -20..6, stepping down from its minimum and up from its maximum.
printf '\xec\xff\xff\xff\x06\0\0\0\x01-20' > "$work/seeds/wert1_down"
printf '\xec\xff\xff\xff\x06\0\0\0\x00%s' 6 > "$work/seeds/wert1_up"

# Pastes of 100,000 characters: digits (leading zeros, then a number), a
# long number out of range, and junk.
{ printf '\0\0\0\0\0\0\0\0\0'; head -c 99999 /dev/zero | tr '\0' '0'; printf '7'; } > "$work/paste_zeros"
{ printf '\0\0\0\0\0\0\0\0\0'; head -c 100000 /dev/zero | tr '\0' '9'; } > "$work/paste_nines"
{ printf '\xec\xff\xff\xff\x06\0\0\0\x01'; head -c 100000 < <(yes '1-+9 a,'); } > "$work/paste_junk"
printf '\xec\xff\xff\xff\x06\0\0\0\x00-' > "$work/seeds/wert1_sign"

"$work/spin_fuzz" -runs=1 "$work"/seeds/* "$work"/paste_*
"$work/spin_fuzz" -max_total_time=20 -runs=3000000 -print_final_stats=1 "$work/corpus" "$work/seeds"
