#!/usr/bin/env bash
# The AppStream metainfo as installed: valid for appstreamcli (without the
# network), its id that of the desktop entry, German and English name and
# summary, the licence of LICENSE, the desktop entry's categories, a screenshot
# of every picture of docs/gallery, and the newest release this version.
set -u
. "$(dirname "$0")/lib/installed.sh"
install_to_prefix appstreamcli appstream

metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(echo "$metainfo" | grep -c .)" -eq 1 ] || { echo "expected one metainfo file, got: '$metainfo'"; exit 1; }
desktop=$(ls "$prefix"/share/applications/*.desktop 2>/dev/null)
[ "$(echo "$desktop" | grep -c .)" -eq 1 ] || { echo "expected one desktop entry, got: '$desktop'"; exit 1; }

# The validator: any error, warning, info or pedantic remark fails.
out=$(appstreamcli validate --no-net --pedantic --strict "$metainfo" 2>&1) || err "appstreamcli validate: $out"
echo "$out" | grep -Eq '^[EWIP]: ' && err "appstreamcli validate: $out"
# The installed tree: the metainfo with its desktop entry.
out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || err "appstreamcli validate-tree: $out"

version=$("$bin/wuerfelgeometrik-snapshot" --version | awk '{print $2}')
changelog_top=$(head -n 1 "$src/packaging/changelog")
changelog_date=$(grep -m1 '^ -- ' "$src/packaging/changelog" | sed -E 's/.*>  //')
python3 - "$metainfo" "$desktop" "$src" "$version" "$changelog_top" "$changelog_date" <<'PY' || fail=1
import configparser, datetime, email.utils, os, re, struct, sys
import xml.etree.ElementTree as ET

metainfo, desktop, src, version, changelog_top, changelog_date = sys.argv[1:]
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
root = ET.parse(metainfo).getroot()
failed = False
def err(msg):
    global failed
    print(msg)
    failed = True

cid = root.findtext('id')
if os.path.basename(metainfo) != f'{cid}.metainfo.xml':
    err(f'file {os.path.basename(metainfo)} is not named after the id {cid}')
if os.path.basename(desktop) != f'{cid}.desktop':
    err(f'desktop entry {os.path.basename(desktop)} does not match the id {cid}')
launch = [l.text for l in root.findall('launchable') if l.get('type') == 'desktop-id']
if launch != [f'{cid}.desktop']:
    err(f'launchable {launch} is not the desktop entry')
if root.get('type') != 'desktop-application':
    err(f'component type {root.get("type")}')

entry = configparser.RawConfigParser(strict=False)
entry.optionxform = str
entry.read(desktop, encoding='utf-8')
de = entry['Desktop Entry']

def texts(tag):
    return {e.get(LANG, 'C'): e.text.strip() for e in root.findall(tag)}
names, summaries = texts('name'), texts('summary')
# The desktop entry's German name is the untranslated one, English is [en].
if names.get('C') != de['Name'] or names.get('en') != de.get('Name[en]'):
    err(f'names {names} differ from the desktop entry ({de["Name"]}, {de.get("Name[en]")})')
if summaries.get('de') != de['Comment'] or summaries.get('C') != de.get('Comment[en]'):
    err(f'summaries {summaries} differ from the desktop entry\'s comments')
desc = root.find('description')
langs = {p.get(LANG, 'C') for p in desc.findall('p')} if desc is not None else set()
if langs != {'C', 'de'}:
    err(f'description in {langs}, not English and German')

license_text = open(os.path.join(src, 'LICENSE'), encoding='utf-8').readline().strip()
if root.findtext('project_license') != 'MIT' or license_text != 'MIT License':
    err(f'project_license {root.findtext("project_license")}, LICENSE starts "{license_text}"')

cats = [c.text for c in root.findall('categories/category')]
if cats != [c for c in de['Categories'].split(';') if c]:
    err(f'categories {cats}, desktop entry {de["Categories"]}')

# A screenshot of every still picture of the gallery, of the picture's size.
gallery = os.path.join(src, 'docs', 'gallery')
stills = sorted(f for f in os.listdir(gallery) if f.endswith('.png'))
shots = []
for s in root.findall('screenshots/screenshot'):
    image = s.find('image')
    name = os.path.basename(image.text)
    shots.append(name)
    path = os.path.join(gallery, name)
    if not os.path.isfile(path):
        err(f'screenshot {image.text} is not a picture of docs/gallery')
        continue
    w, h = struct.unpack('>II', open(path, 'rb').read(24)[16:24])
    if (image.get('width'), image.get('height')) != (str(w), str(h)):
        err(f'screenshot {name}: {image.get("width")}x{image.get("height")}, the picture is {w}x{h}')
    caps = {c.get(LANG, 'C') for c in s.findall('caption')}
    if caps != {'C', 'de'}:
        err(f'screenshot {name}: captions in {caps}')
if sorted(shots) != stills:
    err(f'screenshots {sorted(shots)}, gallery {stills}')
if [s.get('type') for s in root.findall('screenshots/screenshot')].count('default') != 1:
    err('not exactly one default screenshot')

# The newest release is this version, of the changelog's date.
releases = root.findall('releases/release')
newest = releases[0] if releases else None
if newest is None or newest.get('version') != version:
    err(f'newest release {newest.get("version") if newest is not None else None}, the program is {version}')
elif not changelog_top.startswith(f'wuerfelgeometrik ({version})'):
    err(f'changelog starts "{changelog_top}"')
else:
    day = email.utils.parsedate_to_datetime(changelog_date).date().isoformat()
    if newest.get('date') != day:
        err(f'release date {newest.get("date")}, changelog {day}')
sys.exit(1 if failed else 0)
PY

[ $fail -eq 0 ] && echo "metainfo: all checks passed"
exit $fail
