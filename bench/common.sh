# Sourced by the bench scripts: builds the game and its benchmarks in
# Release into build/ (or $PELLAMY_BUILD), and names what they use.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PELLAMY_BUILD:-$root/build}
bin=$build/bench
results=$build/bench-results
fixtures=$build/bench-fixtures
rounds=${ROUNDS:-20}
if [ "$rounds" -lt 15 ]; then
  echo "ROUNDS must be at least 15" >&2
  exit 2
fi

mkdir -p "$results"
if ! bash "$root/tools/build" "$build" >"$results/build.log" 2>&1; then
  tail -n 30 "$results/build.log" >&2
  exit 1
fi
if [ ! -x "$bin/first_frame_watcher" ]; then
  echo "The benchmarks were not built: Google Benchmark or xcb-damage is missing" >&2
  exit 1
fi

# process_meter's and first_frame_watcher's "ms=12.3 peak_kib=456" as "12.3 456".
figures() { sed -E 's/^ms=([0-9.]+) peak_kib=([0-9]+)$/\1 \2/'; }

# Runs the two measuring functions in turn, the first one first in odd
# rounds and second in even ones, so that neither always runs on a machine
# the other has just warmed. Prints both figures: "ms KiB ms KiB".
alternate() {
  local round=$1 first=$2 second=$3 a b
  if (( round % 2 )); then
    a=$("$first" | figures)
    b=$("$second" | figures)
  else
    b=$("$second" | figures)
    a=$("$first" | figures)
  fi
  echo "$a $b"
}
