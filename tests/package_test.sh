#!/usr/bin/env bash
# Makes the Debian package with tools/package, from the game built with
# Debian's hardening flags in BUILD_DIR/package/, into BUILD_DIR; has
# lintian and hardening-check check it, unpacks it and checks what it
# holds, and runs the unpacked game.
#
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
deb=$build/pellamy_${version}_${arch}.deb
made=$(bash "$root/tools/package" "$build" 2>"$work/package.log") ||
  { cat "$work/package.log"; exit 1; }
[ "$made" = "$deb" ] || fail "tools/package printed '$made', not $deb"
[ -f "$deb" ] || fail "no package at $deb"

# Errors fail, and so does any hardening tag, even at the info level; the rest
# lintian gives is printed for whoever reads on.
lintian --display-info --fail-on error --allow-root "$deb" | tee "$work/lintian.txt"
if grep ': hardening-' "$work/lintian.txt"; then
  fail "lintian finds the game built without a hardening feature"
fi

control=$(dpkg-deb --field "$deb")
for line in "Package: pellamy" "Version: $version" "Section: games" "Architecture: $arch" \
  "Maintainer: The Pellamy authors <pellamy@example.org>"; do
  grep -qxF "$line" <<<"$control" || fail "control lacks '$line':"$'\n'"$control"
done
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6gui6 libqt6widgets6 libc6 libseccomp2 fonts-noto-cjk qt6-translations-l10n; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
suggests=$(dpkg-deb --field "$deb" Suggests)
[ "$suggests" = qt6-wayland ] || fail "Suggests is '$suggests', not qt6-wayland"

dpkg-deb -x "$deb" "$work/root"
expected="/usr/games/pellamy
/usr/libexec/pellamy/pellamy-decoder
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

# What dpkg-buildflags hardens. Debian 12's has no control-flow protection
# to turn on, which hardening-check would look for too.
hardening-check --nocfprotection "$work/root/usr/games/pellamy"
hardening-check --nocfprotection "$work/root/usr/libexec/pellamy/pellamy-decoder"

grep -qx "Exec=/usr/games/pellamy" "$work/root/usr/share/applications/org.example.pellamy.desktop" ||
  fail "the menu entry does not start /usr/games/pellamy"
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/games/pellamy" --version)
[ "$printed" = "pellamy $version" ] || fail "the unpacked game printed '$printed'"
echo "pellamy_${version}_${arch}.deb: hardened, no lintian error; files, fields and version as expected"
