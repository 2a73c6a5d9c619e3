import QtQuick
import Tav.Platform
import Tav.Services

// A question with typed fields: the menus' pop-up with a place for fields, a line that says
// what went wrong, and a busy state while the request runs.
Item {
    id: popup
    objectName: "inputPopupView"
    anchors.fill: parent
    readonly property bool portrait: !ScreenShape.landscape
    property bool busy: false
    default property alias fields: fieldColumn.data
    z: 100

    TapArea {
        objectName: "backgroundButton"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.72 }
    }
    Item {
        id: panel
        width: popup.portrait ? 960 : 1100
        height: column.height + 140
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the middle in portrait, where the on-screen keyboard leaves room.
        y: popup.portrait ? Math.max(60, (popup.height - height) * 0.3) : (popup.height - height) / 2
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
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                color: Theme.inkNumeral
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 64
            }
            Text {
                objectName: "description"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                color: Theme.inkSoft
                font.family: Theme.textFamily
                font.pixelSize: 42
                lineHeight: 1.15
            }
            Column {
                id: fieldColumn
                width: parent.width
                spacing: 24
                enabled: !popup.busy
            }
            Text {
                objectName: "feedback"
                visible: false
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: Theme.paperError
                font.family: Theme.textFamily
                font.weight: Font.DemiBold
                font.pixelSize: 40
            }
            Text {
                objectName: "busyNote"
                visible: popup.busy
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                LocalizedLabel.key: "PROFILE_BUSY"
                color: Theme.groundTeal
                font.family: Theme.textFamily
                font.italic: true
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
                            objectName: "cancelButton"
                            anchors.fill: parent
                            opacity: interactable ? 1 : 0.5
                            onTapped: Sound.playOneShot("PopupClose")
                            Image {
                                anchors.fill: parent
                                source: parent.pressed ? "image://art/Sprites/UI/button_secondary_pressed" : "image://art/Sprites/UI/button_secondary"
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
                    id: confirmArea
                    objectName: "confirmButton"
                    width: 360
                    height: 140
                    onTapped: Sound.playOneShot("ButtonTap")
                    Image {
                        anchors.fill: parent
                        source: !confirmArea.interactable ? "image://art/Sprites/UI/button_disabled"
                                : confirmArea.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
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
                        opacity: confirmArea.interactable ? 1 : 0.6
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
