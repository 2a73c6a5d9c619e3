import QtQuick
import Tav.Platform
import Tav.Services

// The name a new account from a sign-in provider goes by: suggested, editable, confirmed only
// when there is one. The pop-up's logic fills the texts; the page reads the field.
Item {
    id: popup
    objectName: "nicknamePopupView"
    anchors.fill: parent
    readonly property bool portrait: !ScreenShape.landscape
    // A request is out; and the backend's refusal, said under the field.
    property bool busy: false
    property string feedback: ""
    z: 100

    TapArea {
        objectName: "backgroundButton"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.72 }
    }
    Item {
        width: popup.portrait ? 940 : 1100
        height: column.height + 140
        anchors.centerIn: parent
        TapArea { anchors.fill: parent }  // a tap on the panel is not a tap on the veil
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Column {
            id: column
            width: parent.width - 140
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 32
            Text {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                color: Theme.inkNumeral
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 66
            }
            Text {
                objectName: "description"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                color: Theme.inkSoft
                font.family: Theme.textFamily
                font.pixelSize: 44
            }
            Item {
                width: parent.width
                height: 120
                Rectangle {
                    anchors.fill: parent
                    radius: 24
                    color: Theme.fieldFace
                    border.color: Theme.fieldEdge
                    border.width: 4
                }
                TextInput {
                    id: input
                    objectName: "nicknameInput"
                    anchors.fill: parent
                    anchors.leftMargin: 30
                    anchors.rightMargin: 30
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 15
                    readOnly: popup.busy
                    // Letters, digits and a few marks: what the backend takes as a name.
                    validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9_.\-]*/ }
                    color: Theme.inkNumeral
                    font.family: Theme.titleFamily
                    font.pixelSize: 54
                    clip: true
                }
            }
            Text {
                objectName: "nicknameFeedback"
                visible: popup.feedback.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: popup.feedback
                textFormat: Text.PlainText
                color: Theme.nicknameError
                font.family: Theme.textFamily
                font.weight: Font.Bold
                font.pixelSize: 40
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                Item {
                    objectName: "cancelGroup"
                    width: 360
                    height: 140
                    Item {
                        anchors.fill: parent
                        TapArea {
                            id: cancelButton
                            objectName: "cancelButton"
                            anchors.fill: parent
                            interactable: !popup.busy
                            onTapped: Sound.playOneShot("PopupClose")
                            Image {
                                anchors.fill: parent
                                source: cancelButton.pressed ? "image://art/Sprites/UI/button_secondary_pressed" : "image://art/Sprites/UI/button_secondary"
                                sourceSize: Qt.size(width, height)
                            }
                            Text {
                                objectName: "cancel"
                                anchors.fill: parent
                                anchors.margins: 16
                                // Inside the button's inner gold line, which keeps this far from its rounded ends.
                                anchors.leftMargin: 30
                                anchors.rightMargin: 30
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.StyledText
                                color: Theme.inkPaper
                                font.family: Theme.titleFamily
                                font.pixelSize: 48
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 24
                            }
                        }
                    }
                }
                TapArea {
                    id: confirmButton
                    objectName: "confirmButton"
                    width: 360
                    height: 140
                    interactable: !popup.busy && input.text.length > 0
                    opacity: interactable ? 1 : 0.5
                    onTapped: Sound.playOneShot("ButtonTap")
                    Image {
                        anchors.fill: parent
                        source: confirmButton.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
                        sourceSize: Qt.size(width, height)
                    }
                    Text {
                        objectName: "confirm"
                        anchors.fill: parent
                        anchors.margins: 16
                        // Inside the button's inner gold line, which keeps this far from its rounded ends.
                        anchors.leftMargin: 30
                        anchors.rightMargin: 30
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.StyledText
                        color: Theme.inkPaper
                        font.family: Theme.titleFamily
                        font.pixelSize: 48
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                    }
                }
            }
        }
    }
}
