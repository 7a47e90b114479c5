#!/usr/bin/env bash
# Plays the real game natively on Wayland, under weston: weston runs as a
# window of a virtual X display, so the keys it takes come from xdotool.
# weston maximises, then fills the screen with, a window
# of fixed size on its own key bindings (Super+Shift+M, Super+Shift+F), and
# ends a program whose next frame is not that size. The game must go on:
# after each, 新游戏 (Alt+S) deals and paints again, and so after its About
# box is maximised and closed. (weston does not always give the keyboard
# back to the game, so it is ended from here.)
#
#   wayland_test.sh PELLAMY SOURCE_DIR
set -euo pipefail
game=$1 source_dir=$2

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
start_virtual_display

weston --backend=x11-backend.so --width=1000 --height=700 --socket=wayland-test \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
on_exit 'kill $weston_pid'
wait_until test -S "$XDG_RUNTIME_DIR/wayland-test" || fail "weston did not start: $(cat "$work/weston.log")"
# weston's window has a name xdotool does not read; its class names it.
compositor=$(timeout 20 xdotool search --sync --class '^Weston Compositor$' | head -n1) ||
  fail "weston showed no window: $(cat "$work/weston.log")"

# The screen shows the game's pictures: thousands of colours, where weston's
# bare desktop shows a few hundred.
game_shown() { ! ended "$game_pid" && shows_colours "$compositor" 5000; }
start_game() {
  env -u DISPLAY WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  on_exit "kill $game_pid"
  wait_until game_shown || fail "the game never showed on weston: $(cat "$work/game.log")"
  xdotool windowfocus --sync "$compositor"
}

start_game
for binding in super+shift+m super+shift+f; do
  xdotool key "$binding"
  xdotool key alt+s  # 新游戏: a new deal, painted in the next frame
  wait_until game_shown || fail "after $binding the game was lost: $(cat "$work/game.log")"
done
kill "$game_pid"
wait_until ended "$game_pid" || fail "the game did not end"

# The About box, of fixed size too, maximised; its 确定 has the focus. A
# game of its own: weston may leave the keyboard with no window after the
# game has left the full screen.
start_game
screen_hash() { xwd -silent -id "$compositor" | md5sum; }
shown_before=$(screen_hash)
screen_changed() { [ "$(screen_hash)" != "$shown_before" ]; }
xdotool key alt+a  # 关于…
wait_until screen_changed || fail "the About box never showed"
xdotool key super+shift+m
shown_before=$(screen_hash)
xdotool key Return
wait_until screen_changed || fail "the About box never closed"
game_shown || fail "after maximising the About box the game was lost: $(cat "$work/game.log")"
echo "maximised and made full-screen by weston, the game and its About box went on"
