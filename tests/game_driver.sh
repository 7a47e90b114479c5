# Sourced by the scripts that play the real game on a virtual display, as
# a player would, with xdotool, after tools/virtual-display.sh. Expects
# print-layout's places evaluated and $window set to the game window once
# it is up. Every wait is for a condition the player would see, bounded by
# 20 seconds.

fail() { echo "$*" >&2; exit 1; }

# Whether a process has ended: gone, or a zombie its parent has yet to reap
# with no thread left. (A main thread that has ended leaves a zombie too
# while other threads of the process still run.)
ended() {
  [ ! -e "/proc/$1" ] && return 0
  local tasks=("/proc/$1/task"/*)
  [ "${#tasks[@]}" -le 1 ] && [ "$(sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1)" = Z ]
}

# Waits for a child of this script to end and returns its status; fails
# when it goes on for 20 seconds.
wait_for_exit() {
  wait_until ended "$1" || fail "process $1 did not end"
  wait "$1"
}

# Prints the X id of the window whose name matches, once it is shown.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1 | grep . ||
    fail "no window named $1 came up"
}

no_window_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
wait_until_closed() { wait_until no_window_named "$1" || fail "the window named $1 did not close"; }

# Clicks the place (x, y) of a window, in logical pixels. X hands the game
# its events in order, so a click after it lands after this one.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
click_cell() { click_at "$window" "${cell_x[$1]}" "${cell_y[$1]}"; }
click_command() { click_at "$window" "${command_x[$1]}" "${command_y[$1]}"; }

# Whether the settings dialog's preview shows a picture, in its upper part,
# above where the progress bar shows while a picture loads: dozens of
# colours, where a preview with no picture shows one.
preview_shows_picture() {
  local x=${settings_preview_x[0]} y=$((settings_preview_y[0] - 40))
  [ "$(window_colours "$1" "$x" "$y" 60 24)" -ge 20 ]
}

# Prints the board the game window shows (as read-board prints it) once
# the first deal is painted: nine pieces and the empty parking cell.
read_dealt_board() {
  local shot board
  shot=$(mktemp --suffix=.png)
  dealt() {
    save_screenshot "$window" "$shot" && board=$("$autoplay/read-board" "$shot") &&
      [[ $board =~ ^[0-8]{9}\.$ ]]
  }
  wait_until dealt || fail "the game never showed its first deal (read: ${board:-nothing})"
  rm -f "$shot"
  echo "$board"
}

# Pastes the text into the focused field in one piece, replacing what it
# holds. Typed key by key, a path races the file dialog, which completes
# and selects what it matches while the keys come in, later on a busy
# machine. xclip ($clipboard_holder) offers the text until it is ended:
# the field asks for it when it takes the paste, before it takes the keys
# that follow.
paste_text() {
  printf %s "$1" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  clipboard_holder=$!
  on_exit "kill $clipboard_holder"
  wait_until clipboard_holds "$1" || fail "the clipboard never held $1"
  xdotool key ctrl+a ctrl+v
}
clipboard_holds() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }

# In the open settings dialog: ticks 使用载入图片 (if asked), clicks 载入…
# and answers the open-file dialog with the path.
choose_picture() {
  local settings=$1 path=$2 tick=${3:-tick}
  [ "$tick" = tick ] && click_at "$settings" "${use_loaded_picture_x[0]}" "${use_loaded_picture_y[0]}"
  click_at "$settings" "${load_button_x[0]}" "${load_button_y[0]}"
  local chooser
  chooser=$(wait_for_window '^请选择游戏图片$')
  xdotool windowfocus --sync "$chooser"
  paste_text "$path"
  xdotool key Return
  wait_until_closed '^请选择游戏图片$'
  kill "$clipboard_holder" && wait "$clipboard_holder" 2>/dev/null || true
}

# Starts the game ($game) with the arguments, with DISPLAY as now unless
# the first argument is "no-DISPLAY", then quits it with 退出 once its
# window shows, and fails unless it ended with status 0, refusing nothing.
# With expected_instance set, the window's WM_CLASS must name it.
opens_and_quits() {
  local environment=(env)
  if [ "${1:-}" = no-DISPLAY ]; then
    environment=(env -u DISPLAY)
    shift
  fi
  local said
  said=$(mktemp)
  on_exit "rm -f '$said'"
  "${environment[@]}" QT_QPA_PLATFORM= "$game" "$@" 2>"$said" &
  local pid=$! window status=0
  on_exit "kill $pid"
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) ||
    fail "with $*, no window came up; the game said: $(cat "$said")"
  if [ -n "${expected_instance:-}" ] && ! xprop -id "$window" WM_CLASS | grep -q "\"$expected_instance\""; then
    fail "with $*, the window's WM_CLASS is $(xprop -id "$window" WM_CLASS)"
  fi
  click_at "$window" "${command_x[2]}" "${command_y[2]}"  # 退出
  wait_for_exit "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "with $*, the game ended with status $status: $(cat "$said")"
  ! grep -q '^pellamy:' "$said" || fail "with $*, the game refused: $(cat "$said")"
  echo "opened and quit with $*"
}
