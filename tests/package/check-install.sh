#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a Linux desktop reads from it: the
# program and the puzzle tool in bin, a desktop entry and AppStream metainfo that pass their
# validators without a single remark, the icons in the hicolor theme under the names the desktop
# entry uses, and the types of .skerrow files and .skerrow-game saved games, which the desktop
# entry opens and which have an icon each.
# Usage: check-install.sh BUILD_DIR APP_ID MIME_TYPE GAME_MIME_TYPE
set -euo pipefail
build=$1 id=$2 mime=$3 game=$4

stage=$(mktemp -d "${TMPDIR:-/tmp}/skerrow-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "cmake --install"; }
root=$stage/root/usr
desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
svg=$root/share/icons/hicolor/scalable/apps/$id.svg
mimexml=$root/share/mime/packages/$id.xml
mimeicon=$root/share/icons/hicolor/scalable/mimetypes/${mime/\//-}.svg
gameicon=$root/share/icons/hicolor/scalable/mimetypes/${game/\//-}.svg

[ -x "$root/bin/skerrow" ] || fail "no executable usr/bin/skerrow"
[ -x "$root/bin/skerrow-puzzle" ] || fail "no executable usr/bin/skerrow-puzzle"
version=$("$root/bin/skerrow-puzzle" --version) || fail "skerrow-puzzle --version: $version"
[[ $version == "skerrow-puzzle ("* ]] || fail "skerrow-puzzle --version says: $version"
for f in "$desktop" "$metainfo" "$svg" "$mimexml" "$mimeicon" "$gameicon" \
         "$root/share/icons/hicolor/48x48/apps/$id.png" \
         "$root/share/icons/hicolor/256x256/apps/$id.png"; do
  [ -s "$f" ] || fail "missing ${f#"$stage/root/"}"
done

# Validators: any remark counts as a failure, warnings and hints included. AppStream's pedantic
# level is left out: it only objects to the capital letter in the reverse-DNS id.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $out"
grep -q 'Validation was successful' <<<"$out" || fail "appstreamcli validate: $out"
if grep -Eq '^[EWIP]: ' <<<"$out"; then fail "appstreamcli has remarks: $out"; fi

# The file types as the desktop builds its database from them: no remark, the types known,
# .skerrow files found as the one and .skerrow-game files as the other, by name and by content.
out=$(xmllint --noout "$mimexml" 2>&1) || fail "xmllint: $out"
cp -r "$root/share/mime" "$stage/mime"
out=$(XDG_DATA_DIRS="$stage" update-mime-database "$stage/mime" 2>&1) || fail "update-mime-database: $out"
[ -z "$out" ] || fail "update-mime-database has remarks: $out"
grep -qxF "$mime" "$stage/mime/types" || fail "$mime is not in the built MIME database"
grep -q ":$mime:\*\.skerrow\$" "$stage/mime/globs2" || fail "*.skerrow is not found as $mime"
grep -qxF "$game" "$stage/mime/types" || fail "$game is not in the built MIME database"
grep -q ":$game:\*\.skerrow-game\$" "$stage/mime/globs2" || fail "*.skerrow-game is not found as $game"
grep -qaF "[50:$game]" "$stage/mime/magic" || fail "$game has no rule for its content in the built MIME database"
grep -qaF "skerrow-game " "$stage/mime/magic" || fail "$game is not known by its first line"

# The pieces must point at each other: Exec at the installed program, Icon at the icon files,
# the metainfo at the desktop entry; the icons must be real images of the right size.
python3 - "$root" "$id" "$mime" "$game" <<'PY'
import struct, sys, xml.etree.ElementTree as ET
root, app_id, mime, game = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
errors = []

entry = {}
with open(f"{root}/share/applications/{app_id}.desktop", encoding="utf-8") as f:
    for line in f:
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            entry[key] = value
if entry.get("Exec", "").split() != ["skerrow", "%f"]:
    errors.append(f"desktop Exec is {entry.get('Exec')!r}, not skerrow %f")
if entry.get("MimeType") != f"{mime};{game};":
    errors.append(f"desktop MimeType is {entry.get('MimeType')!r}, not {mime};{game};")
if entry.get("Icon") != app_id:
    errors.append(f"desktop Icon is {entry.get('Icon')!r}, not {app_id}")
if set(filter(None, entry.get("Categories", "").split(";"))) != {"Game", "LogicGame"}:
    errors.append(f"desktop Categories are {entry.get('Categories')!r}")

meta = ET.parse(f"{root}/share/metainfo/{app_id}.metainfo.xml").getroot()
if meta.findtext("id") != app_id:
    errors.append(f"metainfo id is {meta.findtext('id')!r}")
if meta.findtext("launchable[@type='desktop-id']") != f"{app_id}.desktop":
    errors.append("metainfo launchable does not name the desktop entry")

if {m.text for m in meta.findall("provides/mediatype")} != {mime, game}:
    errors.append("metainfo does not provide the two file types")

for icon in (f"apps/{app_id}.svg", f"mimetypes/{mime.replace('/', '-')}.svg", f"mimetypes/{game.replace('/', '-')}.svg"):
    svg = ET.parse(f"{root}/share/icons/hicolor/scalable/{icon}").getroot()
    if svg.tag != "{http://www.w3.org/2000/svg}svg":
        errors.append(f"icon {icon}: root element is {svg.tag}, not an SVG")
    elif not svg.get("viewBox") or len(list(svg.iter())) < 3:
        errors.append(f"icon {icon}: no viewBox or no drawing")

for size in (48, 256):
    with open(f"{root}/share/icons/hicolor/{size}x{size}/apps/{app_id}.png", "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        errors.append(f"{size} px icon is not a PNG")
    elif struct.unpack(">II", head[16:24]) != (size, size):
        errors.append(f"{size} px icon is {struct.unpack('>II', head[16:24])}")

for e in errors:
    print("FAIL:", e, file=sys.stderr)
sys.exit(1 if errors else 0)
PY

# The installed program finds its hand-over module where it was installed: once its window is
# up, it listens for later starts, and the socket it listens at appears in its data folder.
mkdir -p "$stage/home"
HOME="$stage/home" XDG_DATA_HOME="" QT_QPA_PLATFORM=offscreen "$root/bin/skerrow" >"$stage/run.log" 2>&1 &
program=$!
socket="$stage/home/.local/share/Skerrow/skerrow.socket"
for _ in $(seq 300); do
  [ -S "$socket" ] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
listening=no; [ -S "$socket" ] && listening=yes
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[ $listening = yes ] || fail "the installed program does not listen for later starts: $(cat "$stage/run.log")"
echo "installed tree OK"
