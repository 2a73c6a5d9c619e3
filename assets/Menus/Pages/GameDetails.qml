import QtQuick
import Tav.Platform
import Tav.Services

// One saved game over the list: who plays, on which castle, with which powers; resume or delete.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent
    z: 10

    TapArea {
        anchors.fill: parent
        onTapped: page.controller.close()
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.75 }
    }
    Item {
        width: page.portrait ? page.width - 80 : 1300
        // The paper's gold frame is drawn 10 of its 160 units from the top and 16 from the bottom:
        // the title and the buttons keep 30 clear of it.
        height: (body.height + 60) / (1 - 26 / 160)
        anchors.centerIn: parent
        // A phone on its side is shorter than the card: it shrinks to stay whole on screen.
        scale: Math.min(1, (page.height - 40) / height)
        TapArea { anchors.fill: parent }
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Column {
            id: body
            x: 60
            y: parent.height * 10 / 160 + 30
            width: parent.width - 120
            spacing: 26
            Item {
                width: parent.width
                height: title.implicitHeight
                // The title stays centred and clear of the picture at its end: a long one shrinks.
                Text {
                    id: title
                    objectName: "detailsTitle"
                    x: seatsPicture.width + 16
                    width: parent.width - 2 * x
                    horizontalAlignment: Text.AlignHCenter
                    LocalizedLabel.key: "GAMEDETAIL_TITLE"
                    color: Theme.inkNumeral
                    font.family: Theme.titleFamily
                    font.weight: Font.Bold
                    font.pixelSize: 66
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 36
                }
                // Who sits at the table, each seat's season lit, at the title's end.
                Image {
                    id: seatsPicture
                    objectName: "playerCountPicture"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 75
                    source: page.controller ? page.controller.playerCountPicture : ""
                    sourceSize: Qt.size(width, height)
                }
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.6
                height: width * 0.6
                fillMode: Image.PreserveAspectFit
                source: page.controller ? page.controller.castlePicture : ""
                sourceSize: Qt.size(width, height)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                LocalizedLabel.key: "CASTLE_" + (page.controller ? page.controller.layoutId : 12)
                color: Theme.groundTeal
                font.family: Theme.titleFamily
                font.pixelSize: 50
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: page.controller ? page.controller.seats : []
                Item {
                    id: seat
                    required property var modelData
                    width: body.width
                    height: 96
                    Image {
                        width: 96
                        height: 96
                        source: seat.modelData.avatar
                        sourceSize: Qt.size(width, height)
                    }
                    Text {
                        x: 120
                        width: seatScore.x - x - 20
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: seat.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.inkNumeral
                        font.family: Theme.textFamily
                        font.pixelSize: 46
                    }
                    Text {
                        id: seatScore
                        objectName: "seatScore"
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: String(seat.modelData.score)
                        color: Theme.groundTeal
                        font.family: Theme.titleFamily
                        font.weight: Font.Bold
                        font.pixelSize: 50
                    }
                }
            }
            PowerRows {
                width: parent.width
                controller: page.controller
            }
            // In line with the powers' names.
            Text {
                width: parent.width
                leftPadding: 86
                wrapMode: Text.WordWrap
                LocalizedLabel.key: page.controller && page.controller.hints ? "ONLINE_DETAILS_HINTS_ON" : "ONLINE_DETAILS_HINTS_OFF"
                color: Theme.inkSoft
                font.family: Theme.textFamily
                font.pixelSize: 36
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                WideButton {
                    objectName: "deleteButton"
                    width: 340
                    height: 130
                    look: "danger"
                    labelKey: "GAMEDETAIL_BTN_DELETE"
                    onTapped: page.controller.remove()
                }
                WideButton {
                    objectName: "resumeButton"
                    width: 340
                    height: 130
                    labelKey: "GAMEDETAIL_BTN_RESUME"
                    onTapped: page.controller.resume()
                }
            }
        }
    }
}
