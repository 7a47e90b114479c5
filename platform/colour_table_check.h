#pragma once

#include <QImage>

namespace pellamy {

// Whether an indexed picture has pixels naming colours its colour table
// does not have. Qt's BMP decoder leaves such pixels in place (a damaged
// file, or the unwritten rest of a run-length encoded one), and anything
// that then converts or scales the picture reads past the table.
bool NamesColoursPastItsTable(const QImage& picture);

}  // namespace pellamy
