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
    property color textColor: Theme.devButtonText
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
            color: button.lamp === 1 ? Theme.devLampOn : Theme.devBright
            border.color: Theme.devButtonText
            border.width: 2
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: button.lamp >= 0 ? 24 : 0
            text: Localization.text(button.textKey) + (button.suffix.length > 0 ? " " + button.suffix : "")
            color: button.enabled ? button.textColor : Theme.devButtonTextOff
            font.family: Theme.titleFamily
            font.bold: button.marked
            font.pixelSize: button.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: 14
        color: button.down ? Theme.devButtonDown : button.marked ? Theme.devButtonMarked : Theme.goldLight
        border.width: button.marked ? 3 : 0
        border.color: Theme.devMarked
        opacity: button.enabled ? 1 : 0.5
    }
}
