import QtQuick
import Tav.Services

// One field of the sign-in panels: its name above, the text below; a password is never shown.
Column {
    id: field
    property string labelKey: ""
    property bool password: false
    property alias text: input.text
    property alias input: input
    property bool locked: false
    property int maximumLength: 64
    signal accepted()
    spacing: 8
    width: parent ? parent.width : 800

    Text {
        width: field.width
        LocalizedLabel.key: field.labelKey
        color: Theme.goldLight
        font.family: Theme.textFamily
        font.pixelSize: 38
        elide: Text.ElideRight
    }
    Item {
        width: field.width
        height: 118
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_field"
            sourceSize: Qt.size(width, height)
            opacity: field.locked ? 0.55 : 1
        }
        TextInput {
            id: input
            objectName: field.objectName + "Input"
            anchors.fill: parent
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            verticalAlignment: TextInput.AlignVCenter
            readOnly: field.locked
            echoMode: field.password ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            maximumLength: field.maximumLength
            inputMethodHints: field.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNoAutoUppercase
            color: Theme.text
            selectionColor: Theme.groundTealMid
            font.family: Theme.textFamily
            font.pixelSize: 50
            clip: true
            onAccepted: field.accepted()
        }
    }
}
