#!/usr/bin/env bash
# The options every Qt program takes, and those of Qt's X platform, each
# given to the real game on a virtual display: Qt takes the option out of
# the command line, the game opens its window, and 退出 ends it with
# status 0, the game having refused nothing. -display is given with no
# DISPLAY in the environment, so Qt finds the display from it alone.
#
#   qt_options_test.sh PELLAMY PRINT_LAYOUT SOURCE_DIR
set -euo pipefail
game=$1 print_layout=$2 source_dir=$3
eval "$("$print_layout")"

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
start_virtual_display

icon=$source_dir/resources/icons/pellamy-32.png
touch "$work/empty.qss"
visual=$(xwininfo -root | sed -n 's/^ *Visual: *//p')

expected_instance=a-name-of-its-own opens_and_quits -name a-name-of-its-own
opens_and_quits -title "A title"
opens_and_quits -icon "$icon"
opens_and_quits -visual "$visual"
opens_and_quits -nograb
opens_and_quits -dograb
opens_and_quits -session a-session
opens_and_quits -qwindowtitle "A title"
opens_and_quits -qwindowicon "$icon"
opens_and_quits -qwindowgeometry +30+40
opens_and_quits -geometry +30+40
opens_and_quits -reverse
opens_and_quits -style Fusion
opens_and_quits --style=Fusion
opens_and_quits -stylesheet "$work/empty.qss"
opens_and_quits -widgetcount
opens_and_quits -platformtheme gnome
opens_and_quits no-DISPLAY -display "$DISPLAY"
opens_and_quits no-DISPLAY -platform xcb --display "$DISPLAY"
