import QtQuick
import Tav.Platform
import Tav.Services

// A page button made by the controller: its label key and skin come from the configuration.
TapArea {
    id: button
    property string labelKey: ""
    property string skin: ""
    property string icon: ""
    // As wide as the column that holds the buttons; the landscape column is wider and taller.
    width: parent ? parent.width : 760
    height: width > 800 ? 170 : 150
    onTapped: Sound.playOneShot("ButtonTap")

    Image {
        anchors.fill: parent
        source: button.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
        sourceSize: Qt.size(width, height)
        visible: button.skin === ""
    }
    Image {
        objectName: "buttonSkin"
        anchors.fill: parent
        source: button.skin
        sourceSize: Qt.size(width, height)
        visible: button.skin !== ""
        opacity: button.pressed ? 0.8 : 1
    }
    Text {
        objectName: "label"
        anchors.fill: parent
        anchors.leftMargin: button.skin === "" ? 30 : button.width * 0.3
        // Clear of the plate's rounded rim, which grows with the plate.
        anchors.rightMargin: Math.max(30, button.width * 0.07)
        horizontalAlignment: button.skin === "" ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        LocalizedLabel.key: button.labelKey
        color: Theme.inkPaper
        style: Text.Raised
        styleColor: Theme.groundInkDeep
        font.family: Theme.titleFamily
        font.weight: Font.DemiBold
        font.pixelSize: 58
        // One line on the plate: a long label (German, say) is set smaller rather than broken
        // onto a second line that would spill over the plate's edge.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 32
        elide: Text.ElideRight
    }
}
