import QtQuick
import Tav.Platform
import Tav.Services

// A setting picked from a list: arrows on both sides step through it, the picture and the name of
// the choice in between.
Item {
    id: row
    property string titleKey: ""
    property string nameKey: ""
    property string picture: ""
    signal stepped(int step)
    width: parent ? parent.width : 900
    height: 170

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
    }
    TapArea {
        id: previous
        objectName: row.objectName + "Previous"
        x: 10
        width: 150
        height: row.height
        onTapped: {
            Sound.playOneShot("ButtonClick")
            row.stepped(-1)
        }
        Image {
            anchors.centerIn: parent
            width: 90
            height: 90
            source: "image://art/Sprites/UI/Icons/previous"
            sourceSize: Qt.size(width, height)
            opacity: previous.pressed ? 0.6 : 1
        }
    }
    Image {
        id: picture
        x: previous.x + previous.width + 10
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 150
        fillMode: Image.PreserveAspectFit
        source: row.picture
        sourceSize: Qt.size(width, height)
    }
    Column {
        x: picture.x + picture.width + 24
        width: next.x - x - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            width: parent.width
            LocalizedLabel.key: row.titleKey
            color: "#f6dd97"
            font.family: "Lato"
            font.pixelSize: 34
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
        }
        Text {
            width: parent.width
            LocalizedLabel.key: row.nameKey
            color: "#f5ecd6"
            font.family: "Vollkorn"
            font.weight: Font.DemiBold
            font.pixelSize: 50
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
        }
    }
    TapArea {
        id: next
        objectName: row.objectName + "Next"
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: 150
        height: row.height
        onTapped: {
            Sound.playOneShot("ButtonClick")
            row.stepped(1)
        }
        Image {
            anchors.centerIn: parent
            width: 90
            height: 90
            source: "image://art/Sprites/UI/Icons/next"
            sourceSize: Qt.size(width, height)
            opacity: next.pressed ? 0.6 : 1
        }
    }
}
