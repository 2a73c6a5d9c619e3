#pragma once

#include <QQuickItem>
#include <QString>
#include <optional>

#include "services/layout/LayoutProfiles.h"

namespace Tav::Services {

// Writes a profile into the named items under root. An item the screen lacks is reported and
// skipped; the others are still laid out. Returns how many items were laid out.
int ApplyLayout(QQuickItem* root, const LayoutProfile& profile);

// For the layout author: the profile's items as they stand now on screen (every field), so a layout
// arranged by hand can be written back to its file.
LayoutProfile CaptureLayout(QQuickItem* root, const LayoutProfile& profile);

// Nothing when every item of the profile stands where the profile puts it; else the first
// difference, in words.
std::optional<QString> LayoutDifference(QQuickItem* root, const LayoutProfile& profile);

}  // namespace Tav::Services
