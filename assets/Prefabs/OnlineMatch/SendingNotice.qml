import QtQuick
import Tav.Platform
import Tav.Services

// Over a match the player is leaving while a move is still on its way to the server: it says
// so, holds the board's taps, and goes once the move has arrived.
Item {
    id: notice
    objectName: "sendingNotice"
    property var controller: null
    readonly property bool shown: controller ? controller.leaving : false
    anchors.fill: parent
    // Above the list of games and the options, which may have asked for the leave.
    z: 2000
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.groundInkDeep, 179 / 255)
        TapArea {
            anchors.fill: parent
            interactable: false
        }
    }
    Image {
        anchors.centerIn: parent
        width: Math.min(notice.width - 80, 1000)
        height: content.height + 200
        source: "image://art/Sprites/UI/panel_popup"
        sourceSize: Qt.size(width, height)
    }
    Column {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        width: Math.min(notice.width - 80, 1000) - 120
        spacing: 36
        Text {
            objectName: "sendingNoticeText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.family: Theme.textFamily
            font.pixelSize: 44
            color: Theme.text
            LocalizedLabel.key: "ONLINE_STILL_SENDING"
        }
        // Three gold beads that swell in turn while the wait lasts.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
            Repeater {
                model: 3
                Rectangle {
                    id: bead
                    required property int index
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.sendingBead
                    opacity: 0.35
                    SequentialAnimation on opacity {
                        running: notice.shown
                        loops: Animation.Infinite
                        PauseAnimation {
                            duration: bead.index * 220
                        }
                        NumberAnimation {
                            to: 1
                            duration: 330
                            easing.type: Easing.InOutSine
                        }
                        NumberAnimation {
                            to: 0.35
                            duration: 330
                            easing.type: Easing.InOutSine
                        }
                        PauseAnimation {
                            duration: (2 - bead.index) * 220
                        }
                    }
                }
            }
        }
    }
}
