import QtQuick
import Tav.Platform
import Tav.Services

// A labelled button of a page, in the primary, secondary or danger look.
TapArea {
    id: button
    property string labelKey: ""
    property string look: "primary"
    width: 600
    height: 150
    opacity: interactable ? 1 : 0.45
    onTapped: Sound.playOneShot("ButtonTap")
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/button_" + (button.interactable ? button.look : "disabled") + (button.interactable && button.pressed ? "_pressed" : "")
        sourceSize: Qt.size(width, height)
    }
    Text {
        anchors.fill: parent
        anchors.margins: 20
        // The art stretches with the button: its inner gold line curves in to about 7% of the width
        // at the words' height, and the words keep clear of it.
        anchors.leftMargin: Math.max(20, button.width * 0.11)
        anchors.rightMargin: Math.max(20, button.width * 0.11)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        LocalizedLabel.key: button.labelKey
        color: Theme.inkPaper
        style: Text.Raised
        styleColor: Theme.groundInkDeep
        font.family: Theme.titleFamily
        font.weight: Font.DemiBold
        font.pixelSize: 54
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 26
    }
}
