#!/usr/bin/env bash
# Starts a build of the game on a virtual display with the arguments given
# after its path, waits for its window, quits it with 退出 and fails unless
# it ended with status 0, refusing nothing.
#
#   opens_and_quits.sh PELLAMY PRINT_LAYOUT SOURCE_DIR [ARGUMENT...]
set -euo pipefail
game=$1 print_layout=$2 source_dir=$3
shift 3
eval "$("$print_layout")"

# shellcheck source=../tools/virtual-display.sh
source "$source_dir/tools/virtual-display.sh"
# shellcheck source=game_driver.sh
source "$source_dir/tests/game_driver.sh"
start_virtual_display
opens_and_quits "$@"
