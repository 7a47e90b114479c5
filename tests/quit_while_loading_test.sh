#!/usr/bin/env bash
# The real game on a virtual display, its reads of the chosen picture
# stuck as on a disk that has stopped answering (stuck_read, preloaded).
# 取消 closes the settings dialog at once; 载入… opens the file dialog again
# at once, and a second load waits behind the first; then 退出 ends the
# game within seconds, without waiting for the stuck read.
#
#   quit_while_loading_test.sh PELLAMY STUCK_READ_LIBRARY PRINT_LAYOUT SOURCE_DIR
set -euo pipefail
game=$1 stuck_read=$2 print_layout=$3 source_dir=$4
eval "$("$print_layout")"

work=$(mktemp -d)
chosen=$work/slow-disk.jpg
cp "$source_dir/resources/pictures/OrlantheA.jpg" "$chosen"

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"
start_virtual_display

# The game shows on the virtual display, whatever the tests run with, and
# gets a session bus of its own, as a desktop gives it: without one, Qt's
# accessibility may wait for a bus to start. A sanitized game accepts a
# library preloaded before its runtime.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime dbus-run-session -- env QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD="$stuck_read" PELLAMY_STUCK_FILE="$chosen" PELLAMY_STUCK_LOG="$work/stuck" "$game" 2>"$work/game.log" &
session=$!
trap 'pkill -9 -P $session 2>/dev/null || true; kill -9 $session $virtual_display_pid 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(wait_for_game_window) ||
  fail "the game window did not come up; the game said: $(cat "$work/game.log")"
game_pid=$(xdotool getwindowpid "$window")
click_command 1                                                        # 设置…
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$chosen"
sleep 1
grep -q stuck "$work/stuck" 2>/dev/null || fail "the read of the picture never got stuck"
click_at "$settings" "${settings_cancel_x[0]}" "${settings_cancel_y[0]}"  # 取消
wait_until_closed '^设置游戏$'

click_command 1
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$chosen"                                    # waits behind the first
click_at "$settings" "${settings_cancel_x[0]}" "${settings_cancel_y[0]}"
wait_until_closed '^设置游戏$'

click_command 2                                                        # 退出
started=$(date +%s%N)
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game waited for the stuck read"
echo "The game ended $(( ($(date +%s%N) - started) / 1000000 )) ms after 退出, the read still stuck."
