# Sourced by the scripts that show the game on a virtual X display.
# shellcheck source=on-exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"

# Starts Xvfb on a free display number and exports DISPLAY; it is stopped
# when the calling script exits.
start_virtual_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$display_file" 2>/dev/null &
  virtual_display_pid=$!
  on_exit 'kill $virtual_display_pid'
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=:$(head -n1 "$display_file")
  export DISPLAY
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    on_exit "rm -rf '$XDG_RUNTIME_DIR'"
    export XDG_RUNTIME_DIR
  fi
  rm -f "$display_file"
}

# Runs the command until it succeeds; fails after 20 seconds.
wait_until() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# How many colours a window shows, whole or in the box of the given width
# and height centred at (x, y).
window_colours() {
  local window=$1 x=${2:-} y=${3:-} width=${4:-} height=${5:-}
  xwd -silent -id "$window" | xwdtopnm 2>/dev/null |
    if [ -n "$x" ]; then pamcut "$((x - width / 2))" "$((y - height / 2))" "$width" "$height"; else cat; fi |
    ppmhist -noheader | wc -l
}

# Whether a window shows at least the given number of colours: one that is
# mapped but not yet painted shows one. The game window's pictures show
# thousands, a message box's antialiased text dozens.
shows_colours() { [ "$(window_colours "$1")" -ge "$2" ]; }
game_window_painted() { shows_colours "$1" 1000; }

# Prints the X id of the game window once it is shown.
wait_for_game_window() {
  timeout 20 xdotool search --sync --onlyvisible --name 'Tilvane'
}

# Saves a PNG of one window.
save_screenshot() {
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2"
}
