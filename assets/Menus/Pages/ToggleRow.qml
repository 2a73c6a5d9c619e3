import QtQuick
import Tav.Platform
import Tav.Services

// One option: its name on the left, a switch that says on or off in words as well as by look.
Item {
    id: row
    property string labelKey: ""
    property bool checked: false
    signal toggled(bool value)
    width: parent ? parent.width : 800
    height: 150

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
    }
    // Clear of the row's edges: a long name gets smaller instead.
    Text {
        objectName: row.objectName + "Label"
        x: 56
        y: 16
        width: row.width - switchArea.width - 100
        height: row.height - 2 * y
        verticalAlignment: Text.AlignVCenter
        LocalizedLabel.key: row.labelKey
        color: Theme.text
        font.family: Theme.textFamily
        font.pixelSize: 48
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 28
    }
    TapArea {
        id: switchArea
        objectName: row.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: 120
        onTapped: {
            Sound.playOneShot("ButtonClick")
            row.toggled(!row.checked)
        }
        Text {
            anchors.right: knob.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            horizontalAlignment: Text.AlignRight
            LocalizedLabel.key: row.checked ? "SETTINGS_ON" : "SETTINGS_OFF"
            color: row.checked ? Theme.goldLight : Theme.groundMist
            font.family: Theme.titleFamily
            font.weight: Font.DemiBold
            font.pixelSize: 40
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
        }
        Image {
            id: knob
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 80
            source: row.checked ? "image://art/Sprites/UI/toggle_on" : "image://art/Sprites/UI/toggle_off"
            sourceSize: Qt.size(width, height)
        }
    }
}
