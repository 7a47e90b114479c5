# Sourced by the scripts that play the real game on a virtual display, as
# a player would, with xdotool. Expects print-layout's places evaluated and
# $window set to the game window once it is up.

fail() { echo "$*" >&2; exit 1; }

# Prints the X id of the window whose name matches, once it is shown.
wait_for_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1 | grep . ||
    fail "no window named $1 came up"
}

wait_until_closed() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.1
  done
  fail "the window named $1 did not close"
}

# Clicks the place (x, y) of a window, in logical pixels.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
click_cell() { click_at "$window" "${cell_x[$1]}" "${cell_y[$1]}"; }
click_command() { click_at "$window" "${command_x[$1]}" "${command_y[$1]}"; }

# In the open settings dialog: ticks 使用载入图片 (if asked), clicks 载入…
# and answers the open-file dialog with the path.
choose_picture() {
  local settings=$1 path=$2 tick=${3:-tick}
  [ "$tick" = tick ] && click_at "$settings" "${use_loaded_picture_x[0]}" "${use_loaded_picture_y[0]}"
  click_at "$settings" "${load_button_x[0]}" "${load_button_y[0]}"
  local chooser
  chooser=$(wait_for_window '^请选择游戏图片$')
  sleep 0.5
  xdotool windowfocus --sync "$chooser"
  xdotool type --delay 20 "$path"
  xdotool key Return
  wait_until_closed '^请选择游戏图片$'
}
