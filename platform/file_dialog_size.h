#pragma once

class QFileDialog;

namespace pellamy {

// Sets Qt's open-file dialog to its detailed list and opens it wide enough
// for the name, size and date of a photo to show in full.
void SizeForFullColumns(QFileDialog& dialog);

}  // namespace pellamy
