#pragma once

namespace pellamy {

// Makes every PictureButton a push button to screen readers: role Button and
// the press action, which presses it as the mouse does. Its name and
// description stay the widget's own. Qt keeps the factory once however often
// this runs, and must have it before a screen reader first asks about a
// button, so each PictureButton runs it as it is made.
void InstallPictureButtonAccessibility();

}  // namespace pellamy
