pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// One online game over the lobby: its seats with names, avatars and scores, its castle, powers,
// hints, ranking and clock, and the one thing the player can do with it now.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property bool found: controller ? controller.found : false
    anchors.fill: parent
    z: 10

    function timerText(minutes) {
        if (minutes >= 2 * 24 * 60 && minutes % (24 * 60) === 0)
            return Localization.text("ONLINE_DETAILS_TIMER_DAYS").replace("{0}", String(minutes / (24 * 60)))
        if (minutes >= 60 && minutes % 60 === 0)
            return Localization.text("ONLINE_DETAILS_TIMER_HOURS").replace("{0}", String(minutes / 60))
        return Localization.text("ONLINE_DETAILS_TIMER_MINUTES").replace("{0}", String(minutes))
    }

    TapArea {
        anchors.fill: parent
        onTapped: page.controller.close()
        Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.75 }
    }
    Item {
        id: card
        width: page.portrait ? page.width - 80 : Math.min(page.width - 160, 1560)
        height: Math.min(page.height - 40, content.height + 2 * content.y + 60)
        anchors.centerIn: parent
        TapArea { anchors.fill: parent }
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Item {
            id: content
            x: 90
            // The paper's border grows with the card: a tall card needs a deeper margin.
            y: 80 + Math.round(content.height * 0.03)
            width: card.width - 180
            height: page.found ? Math.max(settings.y + settings.height, seatsAndButtons.y + seatsAndButtons.height) : gone.height
            Text {
                id: title
                visible: page.found
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                LocalizedLabel.key: "ONLINE_DETAILS_TITLE"
                // Who sits at the table, each seat's season lit, at the title's end.
                Image {
                    objectName: "playerCountPicture"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    height: 75
                    source: page.controller ? page.controller.playerCountPicture : ""
                    sourceSize: Qt.size(width, height)
                }
                color: Theme.inkNumeral
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 66
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 36
            }
            Text {
                id: gone
                visible: !page.found
                width: parent.width
                topPadding: 40
                bottomPadding: 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                LocalizedLabel.key: "ONLINE_DETAILS_GONE"
                color: Theme.inkNumeral
                font.family: Theme.titleFamily
                font.pixelSize: 52
            }
            Column {
                id: settings
                visible: page.found
                y: title.height + 20
                width: page.portrait ? parent.width : parent.width * 0.44
                spacing: 18
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * (page.portrait ? 0.5 : 0.52)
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
                    font.pixelSize: 48
                    wrapMode: Text.WordWrap
                }
                PowerRows {
                    width: parent.width
                    controller: page.controller
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    Repeater {
                        model: page.controller ? [
                            Localization.text(page.controller.hints ? "ONLINE_DETAILS_HINTS_ON" : "ONLINE_DETAILS_HINTS_OFF"),
                            Localization.text(page.controller.ranked ? "ONLINE_DETAILS_RANKED" : "ONLINE_DETAILS_UNRANKED"),
                            page.timerText(page.controller.timerMinutes)
                        ] : []
                        Rectangle {
                            id: fact
                            required property var modelData
                            width: factText.implicitWidth + 36
                            height: 60
                            radius: 30
                            color: Theme.chipFace
                            border.color: Theme.paperEdge
                            border.width: 2
                            Text {
                                id: factText
                                anchors.centerIn: parent
                                text: fact.modelData
                                color: Theme.inkNumeral
                                font.family: Theme.textFamily
                                font.pixelSize: 32
                            }
                        }
                    }
                }
            }
            Column {
                id: seatsAndButtons
                visible: page.found
                x: page.portrait ? 0 : parent.width * 0.48
                y: title.height + 20 + (page.portrait ? settings.height + 30 : 0)
                width: page.portrait ? parent.width : parent.width * 0.52
                spacing: 14
                Repeater {
                    model: page.controller ? page.controller.seats : []
                    Item {
                        id: seat
                        required property var modelData
                        required property int index
                        objectName: "detailsSeat" + index
                        width: seatsAndButtons.width
                        height: 104
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: seat.modelData.me ? Theme.seatCardMine : Theme.seatCard
                            border.color: Theme.paperEdge
                            border.width: seat.modelData.me ? 3 : 1
                        }
                        Image {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 84
                            height: 84
                            source: seat.modelData.avatar
                            sourceSize: Qt.size(width, height)
                        }
                        Text {
                            x: 116
                            width: scoreText.x - x - 20
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: seat.modelData.nameKey ? Localization.text(seat.modelData.name)
                                  : seat.modelData.invited ? Localization.text("ONLINE_DETAILS_WAITING_FOR").replace("{0}", seat.modelData.name)
                                  : seat.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.inkNumeral
                            font.family: Theme.textFamily
                            font.italic: seat.modelData.nameKey || seat.modelData.invited
                            font.weight: seat.modelData.me ? Font.Bold : Font.Normal
                            font.pixelSize: 42
                        }
                        Text {
                            id: scoreText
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
                Text {
                    visible: page.controller ? page.controller.busy : false
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    LocalizedLabel.key: "ONLINE_DETAILS_BUSY"
                    color: Theme.inkSoft
                    font.family: Theme.textFamily
                    font.pixelSize: 36
                }
                Item { width: 1; height: 10 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 30
                    WideButton {
                        objectName: "withdrawButton"
                        visible: page.controller ? page.controller.canWithdraw : false
                        width: Math.min(360, (seatsAndButtons.width - 30) / 2)
                        height: 130
                        look: "danger"
                        labelKey: "ONLINE_DETAILS_BTN_WITHDRAW"
                        onTapped: page.controller.withdraw()
                    }
                    WideButton {
                        objectName: "detailsActionButton"
                        width: Math.min(420, (seatsAndButtons.width - 30) / 2)
                        height: 130
                        interactable: page.controller ? page.controller.actionEnabled : false
                        // Greyed, not faded: faded into the paper, "Game full" could not be read.
                        opacity: interactable ? 1 : 0.85
                        labelKey: page.controller ? page.controller.actionKey : ""
                        onTapped: page.controller.act()
                    }
                }
            }
        }
    }
}
