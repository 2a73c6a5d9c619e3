import QtQuick

Rectangle {
    objectName: "menuScene"
    color: "#163a4a"
    Rectangle {
        objectName: "card"
        anchors.centerIn: parent
        width: 600; height: 800; radius: 40
        color: "#f4ecd8"
        border.color: "#c8a040"; border.width: 6
        Image {
            anchors.centerIn: parent
            sourceSize: Qt.size(400, 400)
            source: "image://art/Art/Square?tint=%23c8a040"
        }
    }
}
