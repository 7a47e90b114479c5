# Sourced by the scripts that show the game on a virtual X display.

# Starts Xvfb on a free display number and exports DISPLAY; it is stopped
# when the calling script exits.
start_virtual_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$display_file" 2>/dev/null &
  virtual_display_pid=$!
  trap 'kill $virtual_display_pid 2>/dev/null' EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  DISPLAY=:$(head -n1 "$display_file")
  export DISPLAY
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  rm -f "$display_file"
}

# Prints the X id of the game window once it is shown.
wait_for_game_window() {
  timeout 20 xdotool search --sync --onlyvisible --name 'Tilvane'
}

# Saves a PNG of one window.
save_screenshot() {
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2"
}
