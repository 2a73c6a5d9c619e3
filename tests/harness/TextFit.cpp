/*
 * Walks the item tree depth first and gathers the start of each shown text that overflows its box
 * or was cut, which ExpectTextsWhole joins into a single failure.
 */
#include "TextFit.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

namespace Tav::Testing {
namespace {

constexpr qreal kSlack = 2;
constexpr int kShownCharacters = 40;

void Collect(QQuickItem* item, const QStringList& elided, QStringList& found) {
    // Returning here skips the children too: a parent's zero opacity hides them, though their own
    // may still be 1.
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (item->inherits("QQuickText") && !elided.contains(item->objectName())) {
        const QString text = item->property("text").toString();
        const bool wide = item->property("contentWidth").toReal() > item->width() + kSlack;
        const bool tall = item->property("contentHeight").toReal() > item->height() + kSlack;
        // An elided text can fit its box, so `truncated` is asked as well; by size alone, a box
        // 100 wide passes content of 102 and reports 103.
        if (!text.isEmpty() && (wide || tall || item->property("truncated").toBool())) {
            found.append(text.left(kShownCharacters));
        }
    }
    for (QQuickItem* child : item->childItems()) {
        Collect(child, elided, found);
    }
}

}  // namespace

QStringList OverflowingTexts(QQuickItem* root, const QStringList& elided) {
    QStringList found;
    if (root != nullptr) {
        Collect(root, elided, found);
    }
    return found;
}

void ExpectTextsWhole(AppHarness& app, const QString& shot, const QStringList& elided) {
    app.Polish();
    app.Screenshot(shot);
    const QStringList overflow = OverflowingTexts(app.Window().contentItem(), elided);
    EXPECT_TRUE(overflow.isEmpty()) << shot.toStdString() << ": " << overflow.join(" | ").toStdString();
}

}  // namespace Tav::Testing
