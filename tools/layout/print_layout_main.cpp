// Prints where the game's controls are, as shell assignments the scripts
// that click the real game evaluate: the centre of each cell and button, in
// logical pixels from the top-left of its window's client area.
//   eval "$(print-layout)"; xdotool mousemove --window "$w" "${cell_x[9]}" "${cell_y[9]}"
#include <cstdio>
#include <string>
#include <vector>

#include "ui/window_layout.h"

namespace {

void PrintArrays(const char* name, const std::vector<QRect>& places) {
  std::string xs, ys;
  for (const QRect& place : places) {
    xs += ' ' + std::to_string(place.center().x());
    ys += ' ' + std::to_string(place.center().y());
  }
  std::printf("%s_x=(%s)\n%s_y=(%s)\n", name, xs.c_str() + 1, name, ys.c_str() + 1);
}

}  // namespace

int main() {
  using namespace pellamy;
  std::vector<QRect> cells, commands;
  for (int cell = 0; cell < kCellCount; ++cell) cells.push_back(CellRect(cell));
  for (int row = 0; row < kCommandCount; ++row) commands.push_back(CommandRect(row));
  PrintArrays("cell", cells);        // cell 0 first
  PrintArrays("command", commands);  // 新游戏, 设置…, 退出, 关于…
  PrintArrays("use_loaded_picture", {kUseLoadedPictureRect});
  PrintArrays("load_button", {kLoadButtonRect});
  PrintArrays("settings_ok", {kSettingsOkRect});
  PrintArrays("settings_cancel", {kSettingsCancelRect});
  PrintArrays("settings_preview", {kSettingsPreviewRect});
  PrintArrays("about_ok", {kAboutOkRect});
}
