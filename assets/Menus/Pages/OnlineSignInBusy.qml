import QtQuick

// The mark of a request in flight: it turns only while one is out.
Item {
    id: mark
    property bool running: false
    width: 90
    height: 90
    visible: running
    Image {
        id: wheel
        anchors.fill: parent
        source: "image://art/Sprites/UI/Icons/clock"
        sourceSize: Qt.size(width, height)
        RotationAnimator on rotation {
            running: mark.running
            from: 0
            to: 360
            duration: 1400
            loops: Animation.Infinite
        }
    }
}
