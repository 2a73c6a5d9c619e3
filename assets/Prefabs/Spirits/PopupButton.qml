import QtQuick
import Tav.Platform
import Tav.Services

// A finger-sized plaque with its word, in the table's button art.
Item {
    id: plaque
    property string textKey
    property string tapName
    property bool primary: false
    readonly property bool interactable: tap.interactable
    width: 420
    height: 120
    opacity: tap.interactable ? 1 : 0.5
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/" + (plaque.primary ? "button_primary" : "button_secondary") + (tap.pressed ? "_pressed" : "")
        sourceSize: Qt.size(plaque.width, plaque.height)
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 36
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        font.pixelSize: 40
        font.family: "Lato"
        font.bold: true
        color: "#13223a"
        text: Localization.text(plaque.textKey)
    }
    TapArea {
        id: tap
        objectName: plaque.tapName
        anchors.fill: parent
    }
}
