#pragma once

#include <QQuickItem>
#include <QStringList>

#include "AppHarness.h"

namespace Tav::Testing {

// The visible texts below `root` that a player cannot read whole: drawn wider or taller than
// their box (beyond two pixels of slack) or cut short, each given by its first 40 characters.
// Texts whose object name is in `elided` shorten by design (names typed by players) and pass.
QStringList OverflowingTexts(QQuickItem* root, const QStringList& elided = {});

// A screenshot of the window named `shot`, and a failure listing every text on it that does not fit.
void ExpectTextsWhole(AppHarness& app, const QString& shot, const QStringList& elided = {});

}  // namespace Tav::Testing
