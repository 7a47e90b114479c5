#include "platform/chinese_ui.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pellamy {

void InstallChineseUi(QApplication& app) {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);

  auto* translator = new QTranslator(&app);
  if (translator->load(chinese, "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(translator);
  }

  // Simplified Chinese faces first, so the glyphs take their mainland forms
  // rather than whichever CJK face fontconfig would fall back to.
  QFont font = app.font();
  font.setFamilies({"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Droid Sans Fallback"});
  app.setFont(font);
}

}  // namespace pellamy
