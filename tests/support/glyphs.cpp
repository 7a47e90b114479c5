#include "tests/support/glyphs.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace pellamy::test_support {

// Glyph 0 is a font's "missing glyph" box. Qt lays each character out in
// the first font, primary or fallback, that has it; glyph 0 means none did.
bool DrawsRealGlyphs(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  for (const QGlyphRun& run : runs) {
    if (run.glyphIndexes().contains(0)) return false;
  }
  return !runs.isEmpty();
}

bool IsSerifCjkFace(const QString& family) {
  return family.contains("Serif CJK") || family.contains("UMing") || family.contains("Sung") ||
         family == "宋体" || family == "SimSun";
}

}  // namespace pellamy::test_support
