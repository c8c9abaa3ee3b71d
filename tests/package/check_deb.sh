#!/usr/bin/env bash
# Builds the Debian package of a build folder, unpacks it into a scratch root and
# checks what a desktop needs: the program and its files, the menu entry (valid for
# desktop-file-validate), the icon in the theme's sizes, the metadata (valid for
# appstreamcli), and dependencies computed from the binaries.
# Usage: check_deb.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
fi
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Package)" = trondavel ] || fail "package name"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/lib/trondavel/trondavel usr/bin/trondavel-cli usr/lib/trondavel/Sugerencias.dat usr/lib/trondavel/Instalado.txt \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml; do
  [ -f "$root/$f" ] || fail "missing $f"
done
[ -d "$root/usr/lib/trondavel/Imagen" ] || fail "missing the pictures"
[ "$(readlink "$root/usr/bin/trondavel")" = ../lib/trondavel/trondavel ] || fail "usr/bin/trondavel link"
[ -x "$root/usr/bin/trondavel" ] || fail "usr/bin/trondavel does not lead to the program"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "missing icon $size"
  identify -format '%w %h' "$icon" | grep -qx "$size $size" || fail "icon $size has the wrong size"
done
# Nothing outside /usr, and no maintainer scripts (nothing to undo on removal).
[ "$(ls "$root")" = usr ] || fail "files outside /usr: $(ls "$root")"
dpkg-deb -e "$deb" "$work/control"
[ -z "$(ls "$work/control" | grep -v -e '^control$' -e '^md5sums$')" ] || fail "maintainer scripts: $(ls "$work/control")"

desktop="$root/usr/share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=trondavel" "$desktop" || fail "Exec"
grep -qx "Icon=$id" "$desktop" || fail "Icon"
grep -q '^Categories=.*Sports;' "$desktop" || fail "Categories"
grep -q '^Name=Trondavel$' "$desktop" && grep -q '^Comment=.*corredor' "$desktop" || fail "Name or Comment"
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"

# The companion runs from the unpacked package.
"$root/usr/bin/trondavel-cli" --help | grep -q "import-runs" || fail "trondavel-cli --help"
echo "ok"
