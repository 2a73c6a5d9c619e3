import QtQuick
import Tav.Platform

// One seat in the turn order: its avatar in a ring of its colour, its plain-text name, its score
// and, on the seat that dealt, the dealer token. The front seat is larger and its ring thicker.
Item {
    id: slot
    objectName: "avatarSlot"
    property int seat: 0
    property string playerName: ""
    property string avatarSource: ""
    property bool isDealer: false
    property real spiritNotice: 0
    readonly property var seatColors: ["#5fa24b", "#d3482d", "#e39a2b", "#5a8fcb"]
    width: 220
    height: 250
    x: -width / 2
    y: -height / 2

    Rectangle {
        id: ring
        x: 30
        y: 0
        width: 160
        height: 160
        radius: 80
        color: "#13223a"
        border.width: 8
        border.color: slot.seatColors[slot.seat]
        Image {
            objectName: "avatarImage"
            anchors.centerIn: parent
            width: 130
            height: 130
            source: slot.avatarSource
            sourceSize: Qt.size(130, 130)
        }
        // A spirit in use: a violet halo round the seat's ring.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -12
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: "#9a7fd1"
            opacity: slot.spiritNotice
            visible: opacity > 0
        }
    }
    // Portrait: a tap on the avatar shows this seat's board.
    TapArea {
        objectName: "switchBoardButton"
        x: ring.x
        y: ring.y
        width: ring.width
        height: ring.height
    }
    Image {
        objectName: "dealerToken"
        x: 150
        y: 112
        width: 52
        height: 52
        visible: slot.isDealer
        source: "image://art/Sprites/Tokens/dealer"
        sourceSize: Qt.size(52, 52)
    }
    Text {
        objectName: "playerName"
        y: 166
        width: slot.width
        horizontalAlignment: Text.AlignHCenter
        text: slot.playerName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Lato"
        font.pixelSize: 34
        color: "#f5ecd6"
        style: Text.Outline
        styleColor: "#0b1524"
    }
    Row {
        x: (slot.width - width) / 2
        y: 206
        Image { objectName: "scoreDigit0"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
        Image { objectName: "scoreDigit1"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
        Image { objectName: "scoreDigit2"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
    }
    Text {
        objectName: "playerClock"
        x: 0
        y: -36
        width: slot.width
        horizontalAlignment: Text.AlignHCenter
        font.family: "Vollkorn"
        font.pixelSize: 28
        color: "#f6dd97"
    }
    Animator {
        objectName: "animator"
        target: slot
    }
}
