import QtQuick
import Tav.Platform
import Tav.Services

// One game to switch to: who plays it, and when it was saved or whose move it is.
TapArea {
    id: row
    property string names: ""
    property string detail: ""
    property bool myTurn: false
    property bool online: false
    width: parent ? parent.width : 800
    height: 170
    onTapped: Sound.playOneShot("ButtonTap")

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
        opacity: row.pressed ? 0.8 : 1
    }
    Image {
        id: kind
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        source: row.online ? "image://art/Sprites/UI/Icons/online" : "image://art/Sprites/UI/Icons/local"
        sourceSize: Qt.size(width, height)
    }
    Column {
        anchors.left: kind.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            width: parent.width
            text: row.names
            color: "#f5ecd6"
            font.family: "Lato"
            font.pixelSize: 44
            // Names from outside are shown as they are, never as markup.
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Row {
            spacing: 14
            // The player's move is said in words; the gold mark only adds to it.
            Rectangle {
                visible: row.myTurn
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: "#f6dd97"
            }
            Text {
                text: row.detail
                color: row.myTurn ? "#f6dd97" : "#9fb7c4"
                font.family: "Vollkorn"
                font.weight: row.myTurn ? Font.DemiBold : Font.Normal
                font.pixelSize: 38
                textFormat: Text.PlainText
            }
        }
    }
}
