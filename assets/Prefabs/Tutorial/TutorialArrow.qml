import QtQuick
import Tav.Services

// Points at what a lesson's step is about: the tip rests on the target's top edge, or on its
// bottom edge (arrow turned up) when the target sits near the top of the screen. A ring on the
// target's centre, where a finger should go, taps for a move to make; the arrow only bobs for
// something to look at.
Item {
    id: arrow
    property real tipX: 0
    property real tipY: 0
    property bool flipped: false
    // The target's centre, in the same coordinates as the tip: the ring closes there.
    property real ringX: tipX
    property real ringY: tipY
    property bool tapGesture: true
    width: 84
    height: 120
    x: tipX - width / 2
    y: flipped ? tipY + bob : tipY - height - bob
    property real bob

    SequentialAnimation on bob {
        running: arrow.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 22; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { from: 22; to: 0; duration: 520; easing.type: Easing.InOutSine }
    }

    Image {
        anchors.fill: parent
        source: "image://art/Tutorial/arrow"
        sourceSize: Qt.size(arrow.width, arrow.height)
        rotation: arrow.flipped ? 180 : 0
    }

    // The tap gesture: a ring that closes on the target and fades, again and again.
    Rectangle {
        id: ring
        objectName: "gesture"
        visible: arrow.tapGesture
        width: 70
        height: 70
        radius: 35
        color: "transparent"
        border.width: 6
        border.color: Theme.tutorialRing
        // Held still on the target while the arrow bobs.
        x: arrow.ringX - arrow.x - width / 2
        y: arrow.ringY - arrow.y - height / 2
        SequentialAnimation on scale {
            running: ring.visible && arrow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1.6; to: 0.7; duration: 700; easing.type: Easing.OutCubic }
            PauseAnimation { duration: 340 }
        }
        SequentialAnimation on opacity {
            running: ring.visible && arrow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.2; to: 1; duration: 700; easing.type: Easing.OutCubic }
            NumberAnimation { from: 1; to: 0; duration: 340 }
        }
    }
}
