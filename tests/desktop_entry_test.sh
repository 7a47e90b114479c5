#!/usr/bin/env bash
# Installs the game into a fresh prefix whose bin folder is not on PATH,
# starts its menu entry with gio launch on a virtual display, and checks
# that the entry started the installed program and names the class of the
# window it opened.
#
#   desktop_entry_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source_dir=$2

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
fail() { echo "$*" >&2; exit 1; }
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/org.example.pellamy.desktop
binary=$prefix/bin/pellamy
field() { sed -n "s/^$1=//p" "$entry"; }

[ "$(field Exec)" = "$binary" ] || fail "Exec is '$(field Exec)', not the installed $binary"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_virtual_display

# gio runs in a session bus of its own, as on a desktop: without one, it
# would start a bus daemon that outlives the test.
env -i HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin \
  dbus-run-session -- gio launch "$entry" || fail "gio launch failed"
window=$(wait_for_game_window) || fail "no game window came up"
game=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')
on_exit 'kill $game'
[ "$(readlink "/proc/$game/exe")" = "$binary" ] ||
  fail "the window belongs to $(readlink "/proc/$game/exe"), not $binary"

# WM_CLASS holds the instance name, then the class; docks match either.
classes=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p' | tr -d '"' | tr ',' ' ')
wm_class=$(field StartupWMClass)
[ -n "$wm_class" ] || fail "the entry has no StartupWMClass"
grep -qw -- "$wm_class" <<<"$classes" || fail "StartupWMClass=$wm_class, but the window's WM_CLASS is $classes"
echo "gio launch started $binary; its window's WM_CLASS ($classes) matches StartupWMClass=$wm_class"
