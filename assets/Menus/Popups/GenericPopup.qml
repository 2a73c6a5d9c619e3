import QtQuick
import Tav.Platform
import Tav.Services

// Every question and notice of the menus: a veil, a paper panel, a title, a text and one or two
// buttons. It never closes itself; whoever opened it does.
Item {
    id: popup
    objectName: "genericPopupView"
    anchors.fill: parent
    readonly property bool portrait: !ScreenShape.landscape
    z: 100

    TapArea {
        objectName: "backgroundButton"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.72 }
    }
    Item {
        id: panel
        objectName: "popupPanel"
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
            spacing: 36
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
                lineHeight: 1.15
            }
            Item {
                objectName: "playerNameRow"
                width: parent.width
                height: 70
                Text {
                    objectName: "playerName"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: Theme.groundTeal
                    font.family: Theme.titleFamily
                    font.pixelSize: 52
                }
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
                    objectName: "confirmButton"
                    width: 360
                    height: 140
                    onTapped: Sound.playOneShot("ButtonTap")
                    Image {
                        anchors.fill: parent
                        source: parent.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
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
