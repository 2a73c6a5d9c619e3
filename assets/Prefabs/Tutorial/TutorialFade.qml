import QtQuick
import Tav.Platform
import Tav.Services

// Darkens the table when a lesson ends; once it starts, no tap reaches the match below.
Item {
    id: fade
    property bool fading: false
    anchors.fill: parent
    visible: fading || veil.opacity > 0

    InputBlocker {
        anchors.fill: parent
        enabled: fade.fading
    }
    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.veil
        opacity: fade.fading ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
    }
}
