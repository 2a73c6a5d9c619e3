import QtQuick
import Tav.Services

// One typed field of a pop-up: a lined box, a hint while empty, optionally masked.
Item {
    id: field
    property alias input: textInput
    property string hintKey: ""
    property bool secret: false
    property string inputName: "inputField"
    width: parent ? parent.width : 800
    height: 120
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_field"
        sourceSize: Qt.size(width, height)
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 30
        verticalAlignment: Text.AlignVCenter
        visible: textInput.text === "" && !textInput.activeFocus
        LocalizedLabel.key: field.hintKey
        color: Theme.groundMist
        font.family: Theme.textFamily
        font.italic: true
        font.pixelSize: 42
    }
    TextInput {
        id: textInput
        objectName: field.inputName
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        maximumLength: 64
        color: Theme.text
        selectionColor: Theme.groundTealMid
        font.family: Theme.textFamily
        font.pixelSize: 46
        clip: true
    }
}
