import QtQuick
import Tav.Platform
import Tav.Services

// A finger-sized plaque with its word, in the table's button art.
Item {
    id: plaque
    property string textKey
    property string tapName
    property bool primary: false
    // Chosen by a first tap: the next tap on it confirms.
    property bool selected: false
    readonly property bool interactable: tap.interactable
    width: 420
    height: 120
    opacity: tap.interactable ? 1 : 0.5
    // A light ring round the pill, held pressed, so the choice reads without its colour.
    Rectangle {
        objectName: "selectFrame"
        anchors.fill: parent
        anchors.margins: -6
        radius: height / 2
        color: "transparent"
        border.width: 4
        border.color: Theme.popupButtonRing
        visible: plaque.selected
    }
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/" + (plaque.primary ? "button_primary" : "button_secondary") + (tap.pressed || plaque.selected ? "_pressed" : "")
        sourceSize: Qt.size(plaque.width, plaque.height)
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 36
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        font.pixelSize: 40
        font.family: Theme.textFamily
        font.bold: true
        color: Theme.groundInk
        text: Localization.text(plaque.textKey)
    }
    TapArea {
        id: tap
        objectName: plaque.tapName
        anchors.fill: parent
    }
}
