#pragma once

class QFileDialog;

namespace pellamy {

// Gives Qt's open-file dialog's side bar the folders a player keeps
// pictures in: home, Desktop, Pictures and Downloads, those that exist,
// each under its Chinese name.
void ShowPicturePlaces(QFileDialog& dialog);

}  // namespace pellamy
