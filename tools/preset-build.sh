# Sourced by the build scripts. The builds are CMake presets
# (CMakePresets.json), so an IDE builds what these scripts build.
preset_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Configures the folder $2 with the preset $1 unless it is configured
# already (a folder keeps what it was first configured with), then builds
# the targets named after them there, or everything. The folder may be
# another than the preset's own: `cmake --preset` takes it with -B, which
# `cmake --build --preset` cannot, so the build is named by its folder.
build_with_preset() {
  local preset=$1 folder=$2
  shift 2
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S "$preset_source" --preset "$preset" -B "$folder" >/dev/null
  fi
  cmake --build "$folder" --parallel "$(nproc)" ${1+--target "$@"}
}
