#!/usr/bin/env bash
# Plays the real game on a virtual display under strace, as a player would,
# in a session without a bus:
# wins the first deal, loads a picture of the player's through the settings
# dialog and its open-file dialog, deals it, reads the About box and quits.
# Then checks what the game touched: it may read the system's libraries,
# fonts, translations and the like, and the one picture the player chose,
# but no other file, and it may create, change or remove none at all, nor
# leave a process behind, a bus daemon above all.
#
#   file_access_test.sh PELLAMY AUTOPLAY_DIR PRINT_LAYOUT SOURCE_DIR
set -euo pipefail
game=$1 autoplay=$2 print_layout=$3 source_dir=$4
eval "$("$print_layout")"

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
home=$work/home runtime=$work/runtime pictures=$work/pictures trace=$work/trace
mkdir -p "$home" "$pictures" && mkdir -m 700 "$runtime"
chosen=$pictures/holiday.jpg
cp "$source_dir/resources/pictures/OrlantheA.jpg" "$chosen"

export XDG_RUNTIME_DIR=$runtime
start_virtual_display

# The game sees a fresh user's environment: an empty home and runtime
# folder, no configuration of its own, and no session bus, as in an ssh -X
# login. The bus library could start a bus of its own there (dbus-launch is
# installed for that); the game must not let it. A sanitized build's leak
# check cannot run under strace, so it is left to the other tests.
command -v dbus-launch >/dev/null ||
  fail "dbus-launch (dbus-x11) is missing: nothing could start a bus, so the test would show nothing"
env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" LANG=C.UTF-8 PATH=/usr/bin:/bin \
  ASAN_OPTIONS=detect_leaks=0 \
  strace -ff -qq -o "$trace" -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate,link,linkat,symlink,symlinkat \
  "$game" >"$work/game.log" 2>&1 &
tracer=$!
on_exit 'pkill -P $tracer; kill $tracer'

new_game() { click_command 0; }

window=$(wait_for_game_window)
game_pid=$(xdotool getwindowpid "$window")
for cell in $("$autoplay/pellamy-solve" "$(read_dealt_board)"); do
  click_cell "$cell"
done
wait_for_window '^成功$' >/dev/null
xdotool key Return  # the box has the focus; sent to its window id, X may refuse the event
wait_until_closed '^成功$'

new_game
click_command 1                                  # 设置…
settings=$(wait_for_window '^设置游戏$')
choose_picture "$settings" "$chosen"
# 确定 takes clicks again once the picture has loaded, and the preview shows it.
wait_until preview_shows_picture "$settings" || fail "the chosen picture never showed in the preview"
click_at "$settings" "${settings_ok_x[0]}" "${settings_ok_y[0]}"  # 确定
wait_until_closed '^设置游戏$'
new_game
click_cell 0

click_command 3                                  # 关于…
about=$(wait_for_window '^关于 ')
click_at "$about" "${about_ok_x[0]}" "${about_ok_y[0]}"  # 确定
wait_until_closed '^关于 '
click_command 2                                  # 退出
# The game's own end bounds the wait, not that of anything it started.
timeout 30 tail --pid="$game_pid" -f /dev/null || fail "the game did not quit"
# strace follows whatever the game started, a bus daemon included, and ends
# once all of it has ended. What it still follows then outlived the game;
# it is ended here, and nothing else on the machine is touched.
traced_by_tracer() { grep -lx "TracerPid:[[:space:]]*$tracer" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true; }
outliving=""
if ! timeout 10 tail --pid="$tracer" -f /dev/null; then
  outliving=$(traced_by_tracer)
  [ -z "$outliving" ] || ps -o pid,args -p "$(echo $outliving | tr ' ' ,)" >"$work/outliving" || true
  kill -KILL $outliving "$tracer" 2>/dev/null || true
fi
wait "$tracer" || true

# strace -ff keeps each thread's calls in a file of its own, whole.
calls=$(cat "$trace".*)
succeeded() { grep -v ' = -1 '; }
path_of() { sed -E 's/^[a-z0-9]+\([^"]*"([^"]*)".*/\1/'; }

writes=$(echo "$calls" | succeeded |
  grep -E '^(creat|mkdir|rename|unlink|truncate|link|symlink)|O_(WRONLY|RDWR|CREAT|TRUNC)' |
  grep -vE '"/dev/' || true)
reads=$(echo "$calls" | succeeded | grep -E '^open' | grep -v 'O_DIRECTORY' | path_of |
  grep -vE "^($(sed -E '/^#/d; s/ *#.*//' "$source_dir/tests/file_access_allowed.txt" | paste -sd'|'))" |
  grep -vxF "$chosen" | sort -u || true)

status=0
if [ -n "$writes" ]; then
  echo "The game created or changed files:"; echo "$writes"; status=1
fi
if [ -n "$reads" ]; then
  echo "The game read files it has no business with:"; echo "$reads"; status=1
fi
if ! echo "$calls" | succeeded | grep -qF "\"$chosen\""; then
  echo "The chosen picture was never read: the session did not load it"; status=1
fi
if [ -n "$outliving" ]; then
  echo "Processes the game started outlived it:"; cat "$work/outliving"; status=1
fi
left=$(find "$home" "$runtime" -mindepth 1)
if [ -n "$left" ]; then
  echo "Left in the home or runtime folder:"; echo "$left"; status=1
fi
[ "$status" -eq 0 ] && echo "Read only system files and the chosen picture; wrote nothing."
exit "$status"
