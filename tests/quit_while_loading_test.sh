#!/usr/bin/env bash
# The real game on a virtual display, its reads of one picture stuck as on
# a disk that has stopped answering (stuck_read, preloaded). 取消 closes
# the settings dialog at once; 载入… opens the file dialog again at once,
# and a second load of the stuck picture starts beside the first; after
# 取消 again, a picture on a disk that answers loads at once; then 退出
# ends the game without waiting for the stuck reads.
#
#   quit_while_loading_test.sh PELLAMY STUCK_READ_LIBRARY PRINT_LAYOUT SOURCE_DIR
set -euo pipefail
game=$1 stuck_read=$2 print_layout=$3 source_dir=$4
eval "$("$print_layout")"

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
chosen=$work/slow-disk.jpg
cp "$source_dir/resources/pictures/OrlantheA.jpg" "$chosen"
answering=$work/good-disk.jpg
cp "$source_dir/resources/pictures/OrlantheB.jpg" "$answering"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
start_virtual_display

# The game shows on the virtual display, whatever the tests run with. A
# sanitized game accepts a library preloaded before its runtime.
QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD="$stuck_read" PELLAMY_STUCK_FILE="$chosen" PELLAMY_STUCK_LOG="$work/stuck" \
  "$game" 2>"$work/game.log" &
game_pid=$!
on_exit 'kill -9 $game_pid'

window=$(wait_for_game_window) ||
  fail "the game window did not come up; the game said: $(cat "$work/game.log")"
click_command 1                                                        # 设置…
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$chosen"
read_got_stuck() { grep -q stuck "$work/stuck" 2>/dev/null; }
wait_until read_got_stuck || fail "the read of the picture never got stuck"
click_at "$settings" "${settings_cancel_x[0]}" "${settings_cancel_y[0]}"  # 取消
wait_until_closed '^设置游戏$'

click_command 1
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$chosen"
two_reads_stuck() { [ "$(grep -c stuck "$work/stuck")" -ge 2 ]; }
wait_until two_reads_stuck || fail "the second load waited behind the first"
click_at "$settings" "${settings_cancel_x[0]}" "${settings_cancel_y[0]}"
wait_until_closed '^设置游戏$'

click_command 1
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$answering"
started=$(date +%s%N)
wait_until preview_shows_picture "$settings" || fail "a picture on a good disk waited behind the stuck ones"
echo "A picture on a good disk showed $(( ($(date +%s%N) - started) / 1000000 )) ms after its file was chosen."
click_at "$settings" "${settings_ok_x[0]}" "${settings_ok_y[0]}"  # 确定
wait_until_closed '^设置游戏$'

click_command 2                                                        # 退出
started=$(date +%s%N)
wait_until ended "$game_pid" || fail "the game waited for the stuck read"
echo "The game ended $(( ($(date +%s%N) - started) / 1000000 )) ms after 退出, the read still stuck."
