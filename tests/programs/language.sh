#!/usr/bin/env bash
# The program's language: German whatever the locale says, English with
# --language en; a language missing or other than de and en after --language
# is one line on standard error and exit status 2, before any display is
# looked for. --help and --version answer without a display.
set -u
bin="$1"
. "$(dirname "$0")/lib/own_xvfb.sh"
program="$bin/wuerfelgeometrik"
fail=0
err() { echo "$*"; fail=1; }
english_locale=(LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LC_MESSAGES=en_US.UTF-8 LANGUAGE=en_US:en)
no_locale=(-u LANG -u LC_ALL -u LC_MESSAGES -u LANGUAGE)

# Bad options: no display needed, one line naming the option and the value.
bad() {  # bad EXPECTED_WORD ARGS...
    local word="$1"; shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$tmp/out" 2>"$tmp/err"
    local rc=$?
    [ $rc -eq 2 ] || err "$*: exit status $rc, not 2"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || err "$*: standard error is not one line: $(cat "$tmp/err")"
    grep -q -- "^wuerfelgeometrik: --language: .*$word" "$tmp/err" || err "$*: the message does not name --language and $word: $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || err "$*: wrote to standard output"
}
bad '"xx"' --language xx
bad '"fr"' --language=fr
bad 'Sprache fehlt' --language
bad 'language is missing' --language en --language
# German words in the message by default, whatever the locale.
env "${english_locale[@]}" "$program" --language xx 2>&1 >/dev/null | grep -q 'unbekannte Sprache' \
    || err "--language xx in an English locale: the message is not German"

# --help in the language asked for, German without the option.
help_starts() {  # help_starts EXPECTED ENV_ARGS... -- PROGRAM_ARGS...
    local expected="$1"; shift
    local envargs=()
    while [ "$1" != "--" ]; do envargs+=("$1"); shift; done
    shift
    local out rc
    out=$(env -u DISPLAY "${envargs[@]}" "$program" "$@" --help); rc=$?
    [ $rc -eq 0 ] || err "$* --help: exit status $rc"
    [ "$(echo "$out" | head -n 1)" = "$expected" ] || err "$* --help (${envargs[*]}): first line '$(echo "$out" | head -n 1)'"
    echo "$out" | grep -q -- '--language de|en' || err "$* --help: no --language"
}
help_starts 'Aufruf: wuerfelgeometrik [--language de|en]' "${english_locale[@]}" --
help_starts 'Usage: wuerfelgeometrik [--language de|en]' "${no_locale[@]}" -- --language en
help_starts 'Usage: wuerfelgeometrik [--language de|en]' "${english_locale[@]}" -- --language=en
help_starts 'Aufruf: wuerfelgeometrik [--language de|en]' "${english_locale[@]}" -- --language de

version=$("$bin/wuerfelgeometrik-snapshot" --version | awk '{print $2}')
[ "$(env -u DISPLAY "$program" --version)" = "wuerfelgeometrik $version" ] \
    || err "--version: '$(env -u DISPLAY "$program" --version)', not 'wuerfelgeometrik $version'"

# The window's caption, on an X server of the test's own that does not reset
# when one program ends and the next has not yet connected.
start_own_xvfb -noreset >/dev/null 2>&1
shows_caption() {  # shows_caption CAPTION ENV_ARGS... -- PROGRAM_ARGS...
    local caption="$1"; shift
    local envargs=()
    while [ "$1" != "--" ]; do envargs+=("$1"); shift; done
    shift
    env "${envargs[@]}" "$program" "$@" >"$tmp/out" 2>&1 &
    prog=$!
    local found="" w
    for _ in $(seq 100); do
        kill -0 "$prog" 2>/dev/null || break
        for w in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\"" | awk '{print $1}'); do
            xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -qw "$prog" && found=1
        done
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || err "$* (${envargs[*]}): no window \"$caption\"; $(head -c 400 "$tmp/out")"
    kill "$prog" 2>/dev/null
    wait "$prog" 2>/dev/null
    prog=""
}
shows_caption 'Projekt WUERFELGEOMETRIK' "${english_locale[@]}" --
shows_caption 'Project WUERFELGEOMETRIK' "${no_locale[@]}" -- --language en
shows_caption 'Projekt WUERFELGEOMETRIK' "${no_locale[@]}" -- --language de

# The desktop entry's second action, "English", starts the program with the
# option that shows the English caption above.
desktop="$(dirname "$0")/../../packaging/org.example.wuerfelgeometrik.desktop"
grep -qE '^Actions=(.*;)?english;' "$desktop" || err "desktop entry: no action english in Actions"
action=$(sed -n '/^\[Desktop Action english\]/,/^\[/p' "$desktop")
grep -qx 'Name=English' <<<"$action" || err "desktop action english: its Name is not English: $action"
grep -qx 'Exec=wuerfelgeometrik --language en' <<<"$action" || err "desktop action english: Exec: $action"

[ $fail -eq 0 ] && echo "language: all checks passed"
exit $fail
