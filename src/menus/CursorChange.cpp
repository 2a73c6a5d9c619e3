/*
 * Replaces the system pointer with two pictures drawn from SVG and swaps them as the left button
 * goes down and up. An event filter on the application sees the presses, and Show changes the
 * override cursor. The single instance is a child of the runtime and goes with it.
 */
#include "menus/CursorChange.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/Assets.h"
#include "platform/Runtime.h"

namespace Tav::Menus {

namespace {
CursorChange* instance = nullptr;

QCursor Picture(const Platform::Assets& assets, const char* path) {
    QPixmap pixmap(CursorChange::kSize, CursorChange::kSize);
    // A new pixmap holds undefined pixels; cleared, it also gives a fully transparent pointer when
    // the picture cannot be resolved.
    pixmap.fill(Qt::transparent);
    if (auto file = assets.Resolve(QString::fromLatin1(path), Platform::AssetKind::Art)) {
        QSvgRenderer svg(*file);
        QPainter painter(&pixmap);
        svg.render(&painter);
    }
    return QCursor(pixmap, CursorChange::kHotspot, CursorChange::kHotspot);
}
}  // namespace

CursorChange* CursorChange::Ensure(Platform::Runtime& runtime) {
    if (instance == nullptr) {
        instance = new CursorChange(runtime);
    }
    return instance;
}

CursorChange::CursorChange(Platform::Runtime& runtime)
    : QObject(&runtime),
      cursor(Picture(runtime.GetAssets(), kCursor)),
      cursorPressed(Picture(runtime.GetAssets(), kCursorPressed)) {
    setObjectName(QStringLiteral("cursorChange"));
    // An override, so items that ask for a cursor of their own do not put the system's back.
    QGuiApplication::setOverrideCursor(cursor);
    // Installed last, when both cursors are ready for Show.
    qApp->installEventFilter(this);
}

CursorChange::~CursorChange() {
    if (instance == this) {
        instance = nullptr;
        // Pairs with the one setOverrideCursor in the constructor.
        QGuiApplication::restoreOverrideCursor();
    }
}

void CursorChange::Show(bool down) {
    pressed = down;
    // Changes the top override in place; setting a new one for each press would pile up overrides
    // that one restore could not undo.
    QGuiApplication::changeOverrideCursor(down ? cursorPressed : cursor);
}

bool CursorChange::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's own events: the application sees each one again for every item on its way.
    if (watched->isWindowType()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                Show(event->type() == QEvent::MouseButtonPress);
            }
        }
    }
    // The base filter returns false, so clicks are only watched and still reach their targets.
    return QObject::eventFilter(watched, event);
}

}  // namespace Tav::Menus
