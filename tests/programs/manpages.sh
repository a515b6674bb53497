#!/usr/bin/env bash
# The manual pages as installed: both in share/man/man1, compressed, without a
# warning from man; the snapshot tool's page names every option of its --help;
# the program's page names every environment variable the program reads, every
# example number and control caption it gives exists in the program, and it
# says that no files are read.
set -u
. "$(dirname "$0")/lib/installed.sh"
install_to_prefix man man-db
tool="$bin/wuerfelgeometrik-snapshot"
version=$("$tool" --version | awk '{print $2}')

# The page as a reader sees it, without formatting, lines not broken.
render() { MANWIDTH=400 man -E UTF-8 -l "$1" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g'; }
section() {  # the rendered text of one section: render FILE | section NAME
    awk -v s="$1" '/^[A-Z][A-Z ]*$/ {on = ($0 == s); next} on'
}

for page in wuerfelgeometrik wuerfelgeometrik-snapshot; do
    file="$prefix/share/man/man1/$page.1.gz"
    [ -f "$file" ] || { err "$page.1.gz not installed"; continue; }
    gzip -t "$file" 2>/dev/null || err "$page.1.gz is not gzip"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || err "$page.1: man warns: $warnings"
    render "$file" >"$prefix/$page.txt"
    section NAME <"$prefix/$page.txt" | grep -Eq "^ *$page - [a-z]" || err "$page.1: no NAME line '$page - ...'"
    gzip -dc "$file" | grep -E '^\.TH ' | grep -q " $version\"" || err "$page.1: .TH does not name version $version"
done

# The snapshot tool: an entry for every option of --help, and its usage line.
page="$prefix/wuerfelgeometrik-snapshot.txt"
if [ -f "$page" ]; then
    options=$("$tool" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    [ "$(echo "$options" | grep -c .)" -ge 10 ] || err "found only these options in --help: $options"
    for o in $options; do
        # As the tag of an entry in the list of options, not only in the text.
        grep -Eq -- "^ +$o( |,|\$)" "$page" || err "wuerfelgeometrik-snapshot.1 lacks an entry for $o"
    done
    section SYNOPSIS <"$page" | grep -q 'wuerfelgeometrik-snapshot \[options\] EXAMPLE' \
        || err "wuerfelgeometrik-snapshot.1: no synopsis from the usage line"
fi

# The program's page.
page="$prefix/wuerfelgeometrik.txt"
if [ -f "$page" ]; then
    env_text=$(section ENVIRONMENT <"$page")
    vars=$(grep -rhoE 'getenv\("[A-Z_]+"\)' "$src/app" | sed -E 's/getenv\("(.*)"\)/\1/' | sort -u)
    [ -n "$vars" ] || err "found no environment variable read in app/"
    for v in $vars; do
        echo "$env_text" | grep -qw "$v" || err "wuerfelgeometrik.1: ENVIRONMENT lacks $v, which the program reads"
    done
    # The one file the program keeps: the settings of the window Transformationen.
    section FILES <"$page" | grep -q 'wuerfelgeometrik/wuerfelgeometrik.conf' \
        || err "wuerfelgeometrik.1: FILES does not name the settings file"
    grep -rq 'QSettings(QStringLiteral("wuerfelgeometrik"), QStringLiteral("wuerfelgeometrik"))' "$src/app" \
        || err "the program's settings are no longer wuerfelgeometrik/wuerfelgeometrik.conf: FILES is out of date"
    section KEYS <"$page" | grep -q 'Tab' || err "wuerfelgeometrik.1: no KEYS section"
    # Every example the snapshot tool knows is described.
    for n in $("$tool" --help | grep -oE '5\.[0-9]+' | sort -u); do
        section DESCRIPTION <"$page" | grep -Eq "(^|[^0-9.])${n/./\\.}([^0-9]|\$)" || err "wuerfelgeometrik.1: example $n not described"
    done
    # The menu and control captions the page gives in bold are the program's.
    gzip -dc "$prefix/share/man/man1/wuerfelgeometrik.1.gz" | sed -n '/^\.SH DESCRIPTION/,/^\.SH /p' \
        | awk 'prev == ".TP" && /^\.B / {sub(/^\.B /, ""); print} {prev = $0}' | sed 's/\\-/-/g; s/\\f[RBIP]//g; s/ to /\n/g' >"$prefix/captions"
    [ "$(grep -c . "$prefix/captions")" -ge 10 ] || err "wuerfelgeometrik.1: too few captions: $(cat "$prefix/captions")"
    while IFS= read -r caption; do
        grep -rqF "\"$caption" "$src/app" || err "wuerfelgeometrik.1: '$caption' is no caption of the program"
    done <"$prefix/captions"
fi

[ $fail -eq 0 ] && echo "manual pages: all checks passed"
exit $fail
