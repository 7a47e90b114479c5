# Sourced by the bench scripts: builds the game and its benchmarks in
# Release into build/ (or $PELLAMY_BUILD), and names what they use.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PELLAMY_BUILD:-$root/build}
bin=$build/bench  # the programs, in the folders they have under bench/
summary=$bin/statistics/paired_summary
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
if [ ! -x "$bin/startup/first_frame_watcher" ]; then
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

# Prints the row of Google Benchmark's CSV file $1 for the benchmark whose
# name matches the pattern $2. Fails, saying so on standard error, when
# there is no such row or the benchmark stopped with an error; $3 says what
# that error means.
# A row's fields: name,iterations,real_time,cpu_time,time_unit,
# bytes_per_second,items_per_second,label,error_occurred,error_message,
# then the counters.
benchmark_row() {
  awk -F, -v name="$2" -v failed="$3" '$1 ~ name {
    found = 1
    if ($9 == "true") { print failed ": " $10 >"/dev/stderr"; exit 1 }
    print
    exit
  }
  END { if (!found) { print "no figure for " name >"/dev/stderr"; exit 1 } }' "$1"
}
