#!/usr/bin/env bash
# The real game on a virtual display, its chosen picture on a disk that has
# stopped answering (stuck-disk, a FUSE file system whose reads never
# return). Twenty times, 载入… hands the picture to a decoder, whose read
# gets stuck in the kernel, and 取消 closes the settings dialog at once;
# then a picture on a disk that answers loads at once; then 退出 ends the
# game's process while its decoders are still stuck, and they end once the
# disk is gone.
#
#   quit_while_loading_test.sh PELLAMY STUCK_DISK PRINT_LAYOUT SOURCE_DIR
set -euo pipefail
game=$1 stuck_disk=$2 print_layout=$3 source_dir=$4
eval "$("$print_layout")"
stuck_loads=20

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
mkdir "$work/dead-disk" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
answering=$work/good-disk.jpg
cp "$source_dir/resources/pictures/OrlantheB.jpg" "$answering"

# Killing the file system ends every read it holds, with an error; the
# mount is then taken away.
"$stuck_disk" "$work/dead-disk" "$source_dir/resources/pictures/OrlantheA.jpg" 0 "$work/stuck" \
  2>"$work/disk.log" &
disk_pid=$!
on_exit "fusermount3 -u -z '$work/dead-disk'"
on_exit "kill -9 $disk_pid"
chosen=$work/dead-disk/picture.jpg
disk_mounted() { [ -f "$chosen" ]; }
wait_until disk_mounted || fail "the stuck disk did not mount: $(cat "$work/disk.log")"

start_virtual_display
QT_QPA_PLATFORM=xcb "$game" 2>"$work/game.log" &
game_pid=$!
on_exit 'kill -9 $game_pid'

window=$(wait_for_game_window) ||
  fail "the game window did not come up; the game said: $(cat "$work/game.log")"
stuck_reads() { cat "$work/stuck" 2>/dev/null | grep -c stuck || true; }
for ((load = 1; load <= stuck_loads; load++)); do
  click_command 1                                                        # 设置…
  settings=$(wait_for_window '^设置游戏$')
  choose_picture "$settings" "$chosen"
  read_got_stuck() { [ "$(stuck_reads)" -ge "$load" ]; }
  wait_until read_got_stuck || fail "read $load of the picture never got stuck"
  click_at "$settings" "${settings_cancel_x[0]}" "${settings_cancel_y[0]}"  # 取消
  wait_until_closed '^设置游戏$'
done

click_command 1
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$answering"
started=$(date +%s%N)
wait_until preview_shows_picture "$settings" || fail "a picture on a good disk waited behind the stuck ones"
echo "A picture on a good disk showed $(( ($(date +%s%N) - started) / 1000000 )) ms after its file was chosen."
click_at "$settings" "${settings_ok_x[0]}" "${settings_ok_y[0]}"  # 确定
wait_until_closed '^设置游戏$'

# Each stuck decoder is a child of the game, killed, in an uninterruptible
# wait in the kernel.
mapfile -t decoders < <(cat "/proc/$game_pid/task"/*/children | tr ' ' '\n' | grep .)
[ "${#decoders[@]}" -eq "$stuck_loads" ] ||
  fail "the game has ${#decoders[@]} decoders left, not the $stuck_loads stuck ones"
click_command 2                                                        # 退出
started=$(date +%s%N)
wait_until ended "$game_pid" || fail "the game's process waited for the stuck reads"
echo "The game's process ended $(( ($(date +%s%N) - started) / 1000000 )) ms after 退出."
still_stuck() { for decoder in "${decoders[@]}"; do [ -e "/proc/$decoder" ] || return 1; done; }
still_stuck || fail "a decoder ended before its read returned: the test proved nothing"
echo "Its ${#decoders[@]} decoders were still stuck in their reads."

kill -9 "$disk_pid"
wait "$disk_pid" 2>/dev/null || true
decoders_ended() { for decoder in "${decoders[@]}"; do ended "$decoder" || return 1; done; }
wait_until decoders_ended || fail "the decoders outlived the disk that held them"
