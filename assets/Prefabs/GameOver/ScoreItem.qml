import QtQuick
import Tav.Services

// One scoring element on a summary row: a finished set, the discards, a shrine by its level, a
// countdown token, the dragon's points, or a line's running subtotal.
Item {
    id: item
    property string kind: "set"
    property int points: 0
    property int level: 1
    property int seat: 0
    property string dragonSource: ""
    property color dragonColor: Theme.goldMain
    readonly property var seasons: ["spring", "summer", "autumn", "winter"]
    readonly property bool partial: kind === "partial"
    // Sets and shrines come in numbers: they stand smaller than the one-off items.
    readonly property real size: kind === "set" || kind === "shrine" ? 0.8 : 1
    width: partial ? 92 : 62 * size
    height: 78

    Image {
        visible: item.kind === "set"
        anchors.centerIn: parent
        width: 46
        height: 62
        source: "image://art/Sprites/Tiles/back"
        sourceSize: Qt.size(54, 72)
    }
    Rectangle {
        visible: item.kind === "discard"
        anchors.centerIn: parent
        width: 54
        height: 72
        radius: 8
        color: Theme.discardFace
        border.width: 2
        border.color: Theme.discardEdge
        Image {
            anchors.centerIn: parent
            width: 36
            height: 36
            source: "image://art/Sprites/UI/Icons/delete"
            sourceSize: Qt.size(36, 36)
        }
    }
    Image {
        visible: item.kind === "shrine"
        anchors.centerIn: parent
        width: 44
        height: 58
        source: "image://art/Sprites/Shrines/shrine_" + item.seasons[item.seat]
        sourceSize: Qt.size(50, 66)
    }
    Image {
        visible: item.kind === "token"
        anchors.centerIn: parent
        width: 60
        height: 60
        source: "image://art/Sprites/Tokens/countdown"
        sourceSize: Qt.size(60, 60)
    }
    Rectangle {
        visible: item.kind === "dragon"
        anchors.centerIn: parent
        width: 62
        height: 62
        radius: 31
        color: item.dragonColor
        border.width: 2
        border.color: Theme.cardGold
        Image {
            anchors.centerIn: parent
            width: 50
            height: 50
            source: item.dragonSource
            sourceSize: Qt.size(50, 50)
        }
    }
    // The points the element adds, on a small gold seal; a subtotal stands alone.
    Rectangle {
        visible: !item.partial && item.kind !== "token"
        anchors.right: parent.right
        anchors.rightMargin: -4
        anchors.bottom: parent.bottom
        width: 30
        height: 30
        radius: 15
        color: Theme.groundInk
        border.width: 2
        border.color: Theme.goldMain
        Text {
            anchors.centerIn: parent
            text: item.kind === "shrine" ? item.level : item.points
            font.family: Theme.titleFamily
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
        }
    }
    Text {
        visible: item.partial
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        text: "= " + item.points
        font.family: Theme.titleFamily
        font.pixelSize: 40
        font.bold: true
        color: Theme.cardGold
    }
}
