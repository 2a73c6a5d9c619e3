#include "harness/TapAudit.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLineF>
#include <QQuickItem>
#include <algorithm>

namespace Tav::Testing {

namespace {

// Overlaps thinner than this many window pixels are anti-aliased edges, not a finger's worth.
constexpr qreal kSlack = 2;
// A press-taking item over this share of the window is a veil: what lies under it waits.
constexpr qreal kVeilShare = 0.97;
// A parent up to this many times its tap area's size is the widget the area belongs to: its
// own pictures and words lie over the area by design.
constexpr qreal kWidgetGrowth = 4;

struct Drawn {
    QQuickItem* item = nullptr;
    QRectF rect;  // in the window, cut to the clipping parents and the window
    int order = 0;
};

// A blocker swallows presses so that nothing beneath reacts: it covers, it is no tap area.
bool Blocks(const QQuickItem* item) {
    return item->inherits("Tav::Platform::InputBlocker");
}

bool TakesPresses(const QQuickItem* item) {
    if (item->inherits("QQuickFlickable") || Blocks(item)) {
        return false;  // a scrolling page holds buttons; its drag is no tap area of its own
    }
    if (item->inherits("QQuickText")) {
        // A text takes presses for its links only.
        return item->property("text").toString().contains(QLatin1String("<a "));
    }
    if (item->acceptedMouseButtons() != Qt::NoButton) {
        return true;
    }
    const auto handlers = item->children();
    return std::any_of(handlers.begin(), handlers.end(), [](const QObject* child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

// Whether the item puts anything on screen: an empty text, a picture not loaded or a clear
// rectangle without a border draws nothing.
bool DrawsSomething(const QQuickItem* item) {
    if (!(item->flags() & QQuickItem::ItemHasContents)) {
        return false;
    }
    if (item->inherits("QQuickText")) {
        return !item->property("text").toString().isEmpty();
    }
    if (item->inherits("QQuickImage")) {
        constexpr int kReady = 1;
        return item->property("status").toInt() == kReady;
    }
    if (item->inherits("QQuickRectangle")) {
        const auto fill = item->property("color").value<QColor>();
        const auto* border = item->property("border").value<QObject*>();
        const bool edged = border && border->property("width").toReal() > 0 &&
                           border->property("color").value<QColor>().alpha() > 0;
        return fill.alpha() > 0 || edged;
    }
    return true;
}

// Where the item draws in the window. A circle turning on itself (a rotated rectangle as round as
// it is wide) stays within its own diameter, not the corners its turned box would reach.
QRectF OnScreen(const QQuickItem* item) {
    const QRectF box(0, 0, item->width(), item->height());
    const bool round = item->inherits("QQuickRectangle") &&
                       item->property("radius").toReal() >= std::min(box.width(), box.height()) / 2 - 1;
    if (!round || item->rotation() == 0) {
        return item->mapRectToScene(box);
    }
    const QPointF centre = item->mapToScene(box.center());
    const QLineF radius(centre, item->mapToScene(QPointF(box.center().x(), 0)));
    const qreal r = radius.length();
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

// Visible, drawn items in the order they are painted: children under zero z first, then the
// item, then the rest of its children by z.
void Collect(QQuickItem* item, QRectF clip, qreal opacity, std::vector<Drawn>& out) {
    if (!item->isVisible()) {
        return;
    }
    opacity *= item->opacity();
    if (opacity <= 0) {
        return;
    }
    const QRectF own = OnScreen(item);
    if (item->clip()) {
        clip = clip.intersected(own);
    }
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        Collect(*child, clip, opacity, out);
    }
    out.push_back({item, own.intersected(clip), static_cast<int>(out.size())});
    for (; child != children.end(); ++child) {
        Collect(*child, clip, opacity, out);
    }
}

bool Within(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

// The tile view an item belongs to (the views are named for their place, so known by their face).
const QQuickItem* TileOf(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->property("faceShown").isValid()) {
            return item;
        }
    }
    return nullptr;
}

// The widget a tap area belongs to: its parent, when that is not much more than the area.
const QQuickItem* WidgetOf(const QQuickItem* area) {
    const auto* parent = area->parentItem();
    // A choice in a scrolling strip belongs to the strip's own widget, as the strip's title does.
    if (parent && parent->parentItem() && parent->parentItem()->inherits("QQuickFlickable")) {
        parent = parent->parentItem()->parentItem();
    }
    const qreal size = std::max<qreal>(area->width() * area->height(), 1);
    if (parent && parent->width() * parent->height() <= kWidgetGrowth * size) {
        return parent;
    }
    return area;
}

// The view an item's content scrolls up and down in, if any; a strip paged sideways (the boards)
// is none, since what a button covers there stays under it.
const QQuickItem* ScrollingViewOf(const QQuickItem* item) {
    for (item = item->parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) {
            return item->property("contentHeight").toReal() > item->height() + 1 ? item : nullptr;
        }
    }
    return nullptr;
}

QString Describe(const Drawn& drawn) {
    const QQuickItem* item = drawn.item;
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className());
        if (item->inherits("QQuickText")) {
            name += QStringLiteral(" \"") + item->property("text").toString().left(24) + QLatin1Char('"');
        } else if (item->inherits("QQuickImage")) {
            name += QStringLiteral(" ") + item->property("source").toString().section(QLatin1Char('/'), -1);
        }
    }
    for (const auto* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            name += QStringLiteral(" in ") + up->objectName();
            break;
        }
    }
    const QRect r = drawn.rect.toRect();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A panel's own catch-all under its buttons, drawn before them and far larger than each: it keeps
// a tap beside a button from falling through the panel.
bool IsBackdrop(const Drawn& under, const Drawn& over) {
    const auto size = [](const QRectF& r) { return r.width() * r.height(); };
    return under.order < over.order && under.rect.contains(over.rect) &&
           size(under.rect) >= kWidgetGrowth * size(over.rect);
}

bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > kSlack && common.height() > kSlack;
}

}  // namespace

QStringList TapFaults(QQuickWindow& window) {
    const QRectF screen(QPointF(), window.size());
    std::vector<Drawn> drawn;
    Collect(window.contentItem(), screen, 1, drawn);
    drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.rect.isEmpty(); }),
                drawn.end());
    // What lies under the topmost veil waits for it to close.
    for (auto veil = drawn.rbegin(); veil != drawn.rend(); ++veil) {
        const QRectF r = veil->rect;
        if ((TakesPresses(veil->item) || Blocks(veil->item)) && veil->item->isEnabled() &&
            r.width() * r.height() >= kVeilShare * screen.width() * screen.height()) {
            drawn.erase(drawn.begin(), veil.base());
            break;
        }
    }
    std::vector<const Drawn*> areas;
    for (const auto& each : drawn) {
        if (TakesPresses(each.item) && each.item->isEnabled()) {
            areas.push_back(&each);
        }
    }
    QStringList faults;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto& a = *areas[i];
        const auto* tileA = TileOf(a.item);
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const auto& b = *areas[j];
            if (Within(a.item, b.item) || Within(b.item, a.item) || (tileA && TileOf(b.item)) ||
                IsBackdrop(a, b)) {
                continue;
            }
            if (Overlap(a.rect, b.rect)) {
                faults << QStringLiteral("tap areas overlap: %1 and %2").arg(Describe(a), Describe(b));
            }
        }
        const auto* widget = WidgetOf(a.item);
        for (const auto& cover : drawn) {
            if (cover.order <= a.order || Within(cover.item, widget) || Within(a.item, cover.item) ||
                (tileA && TileOf(cover.item)) || !(DrawsSomething(cover.item) || Blocks(cover.item))) {
                continue;
            }
            // A tap area drawn over another is reported as their overlap.
            if (TakesPresses(cover.item) && cover.item->isEnabled()) {
                continue;
            }
            // Scrolling content that a fixed item (a fade at the view's edge) hides only in part is
            // scrolled out from under it; hidden whole, it cannot be reached.
            const auto* view = ScrollingViewOf(a.item);
            if (view && !Within(cover.item, view) && !cover.rect.contains(a.rect)) {
                continue;
            }
            if (Overlap(a.rect, cover.rect)) {
                faults << QStringLiteral("tap area covered: %1 under %2").arg(Describe(a), Describe(cover));
            }
        }
    }
    return faults;
}

void ExpectTapsClear(AppHarness& app, const QString& shot) {
    app.Polish();
    app.Screenshot(shot);
    const auto faults = TapFaults(app.Window());
    EXPECT_TRUE(faults.isEmpty()) << shot.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace Tav::Testing
