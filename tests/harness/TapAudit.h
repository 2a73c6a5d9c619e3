#pragma once

#include <QQuickWindow>
#include <QStringList>

#include "AppHarness.h"

namespace Tav::Testing {

// What a finger meets on the screen as drawn, read from the item tree alone: every item that
// takes a press (tap areas, mouse areas, items with a tap handler), visible, enabled and drawn
// with an effective opacity above zero, mapped to the window and cut to its clipping parents.
// A press-taking item over the whole window (a pop-up's veil) hides what lies under it; those
// beneath are left out.
//
// The faults, one line each: two such areas that overlap, and an area that another drawn item
// (a picture, a text, a panel) lies over, outside its own widget. A castle's or board's tiles
// overlap one another by design (the floors stack, the finger takes the face on top) and are
// not compared with each other.
QStringList TapFaults(QQuickWindow& window);

// A screenshot named `shot` and a failure listing every fault on it.
void ExpectTapsClear(AppHarness& app, const QString& shot);

}  // namespace Tav::Testing
