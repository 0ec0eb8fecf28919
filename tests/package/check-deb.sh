#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and checks its name,
# its files (where the desktop looks for them) and that its Depends name the Qt 6 runtime, with
# the SQLite driver the records module loads and Qt Print Support, which the print module links.
# Usage: check-deb.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3

out=$(mktemp -d "${TMPDIR:-/tmp}/skerrow-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# CPack first brings the build up to date (a no-op after a build), then installs it into its own
# folder under $out and runs dpkg-shlibdeps on it.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; fail "cpack -G DEB"; }

arch=$(dpkg --print-architecture)
deb=$out/skerrow_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$out")"

[ "$(dpkg-deb --field "$deb" Package)" = skerrow ] || fail "Package is not skerrow"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version is not $version"
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "Section is not games"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for f in ./usr/bin/skerrow ./usr/bin/skerrow-puzzle \
         "./usr/share/applications/$id.desktop" \
         "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "./usr/share/icons/hicolor/48x48/apps/$id.png" \
         "./usr/share/icons/hicolor/256x256/apps/$id.png" \
         "./usr/share/icons/hicolor/scalable/mimetypes/application-x-skerrow.svg" \
         "./usr/share/icons/hicolor/scalable/mimetypes/application-x-skerrow-game.svg" \
         "./usr/share/mime/packages/$id.xml" \
         ./usr/lib/skerrow/libskerrow-records.so \
         ./usr/lib/skerrow/libskerrow-print.so \
         ./usr/lib/skerrow/libskerrow-handover.so \
         ./usr/share/doc/skerrow/copyright; do
  grep -qxF -- "$f" <<<"$contents" || fail "$f not in the package:"$'\n'"$contents"
done
# Nothing but the program's own files, and nothing outside /usr.
if grep -v '/$' <<<"$contents" | grep -vqE '^\./usr/(bin/skerrow(-puzzle)?$|lib/skerrow/libskerrow-(records|print|handover)\.so$|share/(applications|metainfo|icons|mime/packages)/|share/doc/skerrow/copyright$)'; then
  fail "unexpected files in the package:"$'\n'"$(grep -v '/$' <<<"$contents")"
fi
for program in skerrow skerrow-puzzle; do
  dpkg-deb --contents "$deb" | grep -E " \./usr/bin/$program\$" | grep -q '^-rwxr-xr-x' ||
    fail "usr/bin/$program is not an executable file"
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//')
for pkg in libqt6core6 libqt6widgets6 libqt6network6 qt6-qpa-plugins libqt6sql6 libqt6sql6-sqlite libqt6printsupport6; do
  grep -qxF "$pkg" <<<"$names" || fail "Depends does not name $pkg"
done
echo "package $(basename "$deb") OK"
