#pragma once

#include <QQuickItem>
#include <QString>

namespace Tav::BoardView {

// Draws value into the images named prefix + 0 ... prefix + (count - 1) under within, with the
// score font, most significant first; leading zeros are hidden.
void DrawDigits(QQuickItem* within, const QString& prefix, int value, int count);

}  // namespace Tav::BoardView
