import QtQuick
import Tav.Platform
import Tav.Services

// The round back button of a page's header; where it leads is in the configuration.
TapArea {
    id: button
    objectName: "backButton"
    property string labelKey: ""
    property string skin: ""
    width: 150
    height: 150
    onTapped: Sound.playOneShot("PopupClose")
    Image {
        anchors.fill: parent
        source: button.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
        sourceSize: Qt.size(width, height)
    }
    Image {
        anchors.centerIn: parent
        width: 80
        height: 80
        source: "image://art/Sprites/UI/Icons/back"
        sourceSize: Qt.size(width, height)
    }
}
