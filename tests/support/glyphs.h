#pragma once

#include <QFont>
#include <QString>

namespace pellamy::test_support {

// True when every character of text is drawn with a real glyph in font (or
// a fallback Qt picks for it), not with an empty box or nothing.
bool DrawsRealGlyphs(const QFont& font, const QString& text);

// True for the Song/Ming (serif) faces with Chinese glyphs.
bool IsSerifCjkFace(const QString& family);

}  // namespace pellamy::test_support
