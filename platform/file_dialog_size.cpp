#include "platform/file_dialog_size.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/file_list_columns.h"

namespace pellamy {
namespace {

// The widest of the texts a column shows, in the format Qt's file list
// writes them in (the game's locale), with room for a cell's margins.
int ColumnWidth(const QTreeView& view, const QStringList& texts) {
  const QFontMetrics metrics(view.font());
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  return widest + margins + metrics.horizontalAdvance(QStringLiteral("00"));
}

QStringList LongNames() { return {QStringLiteral("IMG_20261231_235959.jpeg")}; }

QStringList LongSizes() {
  const QLocale locale;
  QStringList sizes;
  for (const qint64 bytes : {999LL, 1000LL << 10, 1000LL << 20, 1000LL << 30}) {
    sizes << locale.formattedDataSize(bytes - 1);
  }
  return sizes;
}

QStringList LongDates() {
  const QDateTime late(QDate(2026, 12, 28), QTime(23, 58));
  return {QLocale().toString(late, QLocale::ShortFormat)};
}

void Widen(QHeaderView& header, int column, int width) {
  header.resizeSection(
      column, std::max({header.sectionSize(column), header.sectionSizeHint(column), width}));
}

}  // namespace

void SizeForFullColumns(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  auto* view = dialog.findChild<QTreeView*>("treeView");
  if (!view) return;
  QHeaderView& header = *view->header();
  // Both picture types the dialog lists are named in its type box already.
  header.hideSection(kTypeColumn);
  Widen(header, kNameColumn, ColumnWidth(*view, LongNames()) + view->iconSize().width());
  Widen(header, kSizeColumn, ColumnWidth(*view, LongSizes()));
  Widen(header, kDateColumn, ColumnWidth(*view, LongDates()));

  // Lay the dialog out at its default size to learn what surrounds the
  // list, then widen it by what the columns lack.
  dialog.layout()->activate();
  const int needed =
      header.length() + view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
  dialog.resize(dialog.width() + std::max(0, needed - view->width()), dialog.height());
}

}  // namespace pellamy
