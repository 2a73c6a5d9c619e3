import QtQuick
import Tav.Platform
import Tav.Services

// The player's avatar in the lobby header; a badge tells of friend requests waiting.
TapArea {
    id: button
    property string picture: ""
    property bool badge: false
    width: 170
    height: 170
    onTapped: Sound.playOneShot("ButtonTap")
    Image {
        anchors.fill: parent
        source: button.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
        sourceSize: Qt.size(width, height)
    }
    Image {
        objectName: "avatarPicture"
        anchors.centerIn: parent
        width: 136
        height: 136
        source: button.picture
        sourceSize: Qt.size(width, height)
    }
    Item {
        objectName: "requestsBadge"
        visible: button.badge
        anchors.right: parent.right
        anchors.top: parent.top
        width: 56
        height: 56
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.avatarFace
            border.color: Theme.goldLight
            border.width: 4
        }
        Image {
            anchors.centerIn: parent
            width: 34
            height: 34
            source: "image://art/Sprites/UI/Icons/friends"
            sourceSize: Qt.size(width, height)
        }
    }
}
