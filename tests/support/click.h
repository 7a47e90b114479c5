#pragma once

#include <QTest>
#include <QWidget>

namespace pellamy::test_support {

// A click with the left button at the widget's centre, as a player makes.
inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

}  // namespace pellamy::test_support
