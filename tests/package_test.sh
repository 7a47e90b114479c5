#!/usr/bin/env bash
# Builds the Debian package from the build folder, has lintian check it,
# unpacks it and checks what it holds, and runs the unpacked game.
#
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/out/pellamy_${version}_${arch}.deb
[ -f "$deb" ] || fail "no package named $(basename "$deb"): $(ls "$work/out")"

# Errors fail; the warnings lintian gives are printed for whoever reads on.
lintian --fail-on error --allow-root "$deb"

control=$(dpkg-deb --field "$deb")
for line in "Package: pellamy" "Version: $version" "Section: games" "Architecture: $arch" \
  "Maintainer: The Pellamy authors <pellamy@example.org>"; do
  grep -qxF "$line" <<<"$control" || fail "control lacks '$line':"$'\n'"$control"
done
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6gui6 libqt6widgets6 libc6 fonts-noto-cjk qt6-translations-l10n; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
expected="/usr/games/pellamy
/usr/share/applications/org.example.pellamy.desktop
/usr/share/doc/pellamy/changelog.gz
/usr/share/doc/pellamy/copyright
/usr/share/icons/hicolor/16x16/apps/org.example.pellamy.png
/usr/share/icons/hicolor/256x256/apps/org.example.pellamy.png
/usr/share/icons/hicolor/32x32/apps/org.example.pellamy.png
/usr/share/icons/hicolor/48x48/apps/org.example.pellamy.png
/usr/share/man/man6/pellamy.6.gz
/usr/share/metainfo/org.example.pellamy.metainfo.xml"
listed=$(cd "$work/root" && find . -type f -o -type l | sed 's/^\.//' | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$listed"))"

grep -qx "Exec=/usr/games/pellamy" "$work/root/usr/share/applications/org.example.pellamy.desktop" ||
  fail "the menu entry does not start /usr/games/pellamy"
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/games/pellamy" --version)
[ "$printed" = "pellamy $version" ] || fail "the unpacked game printed '$printed'"
echo "pellamy_${version}_${arch}.deb: lintian shows no error; files, fields and version as expected"
