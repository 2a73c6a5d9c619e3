import QtQuick
import QtQuick.Controls.Basic
import Tav.Services

// A plain button of the developer bench. A mode button carries a lamp: lit while its mode is on.
Button {
    id: button
    property string textKey
    // Shown after the text, as it stands.
    property string suffix: ""
    property int fontSize: 28
    property color textColor: "#2b1a0e"
    // A pending move: the button's face says so beside its text colour.
    property bool marked: false
    // -1 without a lamp, 0 off, 1 on.
    property int lamp: -1
    implicitHeight: 76
    enabled: true
    contentItem: Item {
        Rectangle {
            visible: button.lamp >= 0
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: button.lamp === 1 ? "#00ff00" : "#ffffff"
            border.color: "#2b1a0e"
            border.width: 2
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: button.lamp >= 0 ? 24 : 0
            text: Localization.text(button.textKey) + (button.suffix.length > 0 ? " " + button.suffix : "")
            color: button.enabled ? button.textColor : "#7a6a58"
            font.family: "Vollkorn"
            font.bold: button.marked
            font.pixelSize: button.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: 14
        color: button.down ? "#d9b865" : button.marked ? "#f3c4ef" : "#f6dd97"
        border.width: button.marked ? 3 : 0
        border.color: "#a0149a"
        opacity: button.enabled ? 1 : 0.5
    }
}
