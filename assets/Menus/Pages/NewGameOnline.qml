pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// Setting up an online game: the host, open seats or invited friends, the castle, dragon,
// spirit and hints, the time per turn and ranked play.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property real rowHeight: page.portrait ? 106 : 100
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "ONLINE_NEWGAME_TITLE"
        sidePicture: page.controller ? page.controller.playerCountPicture : ""
    }
    // The four places at the table, so an empty one reads as room for another player.
    Column {
        x: seatsColumn.x
        y: seatsColumn.y
        spacing: seatsColumn.spacing
        Repeater {
            model: 4
            Image {
                width: seatsColumn.width
                height: page.rowHeight
                source: "image://art/Sprites/UI/panel_row"
                sourceSize: Qt.size(width, height)
                opacity: 0.3
            }
        }
    }
    Column {
        id: seatsColumn
        x: page.portrait ? 50 : 80
        y: 200
        width: page.portrait ? page.width - 100 : page.width * 0.46
        spacing: 10
        Repeater {
            objectName: "onlineSeatRows"
            model: page.controller ? page.controller.onlineSeats : []
            Item {
                id: seatRow
                required property var modelData
                required property int index
                objectName: "onlineSeat" + index
                width: seatsColumn.width
                height: page.rowHeight
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                    opacity: seatRow.modelData.kind === "open" ? 0.7 : 1
                }
                Image {
                    id: seatAvatar
                    // Clear of the row's gold edge, which stretches with the row.
                    x: parent.width * 12 / 320 + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 20
                    height: width
                    source: seatRow.modelData.avatar
                    sourceSize: Qt.size(width, height)
                    opacity: seatRow.modelData.kind === "open" ? 0.55 : 1
                }
                Column {
                    x: seatAvatar.x + seatAvatar.width + 24
                    width: parent.width - x - (removeButton.visible ? removeButton.width + 30 : 30)
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        objectName: "seatName"
                        width: parent.width
                        text: seatRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: seatRow.modelData.kind === "open" ? Theme.textPlaceholder : Theme.text
                        font.family: Theme.titleFamily
                        font.italic: seatRow.modelData.kind === "open"
                        font.pixelSize: 46
                    }
                    Text {
                        width: parent.width
                        LocalizedLabel.key: seatRow.modelData.kind === "host" ? "ONLINE_NEWGAME_HOST"
                                            : seatRow.modelData.kind === "open" ? "ONLINE_NEWGAME_OPEN_NOTE" : "ONLINE_NEWGAME_INVITED"
                        color: Theme.groundMist
                        font.family: Theme.textFamily
                        font.pixelSize: 30
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                    }
                }
                TapArea {
                    id: removeButton
                    objectName: "removeSeatButton"
                    visible: seatRow.modelData.removable
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110
                    height: 110
                    onTapped: {
                        Sound.playOneShot("PopupClose")
                        page.controller.removeOnlineSeat(seatRow.index)
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 68
                        height: 68
                        source: "image://art/Sprites/UI/Icons/minus"
                        sourceSize: Qt.size(width, height)
                    }
                }
            }
        }
    }
    // The two ways to fill a seat; once one is used, the other's place says why it is gone.
    Row {
        id: addRow
        x: seatsColumn.x
        y: 200 + 4 * page.rowHeight + 30 + 16
        spacing: 30
        visible: page.controller ? page.controller.canAdd : false
        readonly property real cell: (seatsColumn.width - spacing) / 2
        readonly property bool hasOpen: page.controller ? !page.controller.canInvite : false
        Item {
            width: addRow.cell
            height: 130
            WideButton {
                objectName: "addOpenSeatButton"
                anchors.fill: parent
                visible: page.controller ? page.controller.canAddOpen : false
                look: "secondary"
                labelKey: "ONLINE_NEWGAME_ADD_OPEN"
                onTapped: page.controller.addOpenSeat()
            }
            Text {
                anchors.fill: parent
                visible: page.controller ? !page.controller.canAddOpen : false
                verticalAlignment: Text.AlignVCenter
                LocalizedLabel.key: "ONLINE_NEWGAME_SEATS_RULE"
                color: Theme.groundMist
                font.family: Theme.textFamily
                font.pixelSize: 30
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
            }
        }
        Item {
            width: addRow.cell
            height: 130
            WideButton {
                objectName: "inviteFriendButton"
                anchors.fill: parent
                visible: page.controller ? page.controller.canInvite : false
                look: "secondary"
                labelKey: "ONLINE_NEWGAME_ADD_FRIEND"
                onTapped: page.controller.showFriends(true)
            }
            Text {
                anchors.fill: parent
                visible: page.controller ? !page.controller.canInvite : false
                verticalAlignment: Text.AlignVCenter
                LocalizedLabel.key: "ONLINE_NEWGAME_SEATS_RULE"
                color: Theme.groundMist
                font.family: Theme.textFamily
                font.pixelSize: 30
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
            }
        }
    }
    Column {
        id: pickers
        x: page.portrait ? 50 : page.width * 0.52 + 40
        y: page.portrait ? addRow.y + 150 : 200
        width: page.portrait ? page.width - 100 : page.width * 0.48 - 120
        spacing: 10
        ChoiceRow {
            objectName: "castleChoice"
            pickerParent: page
            titleKey: "NEWGAME_CASTLE"
            choices: page.controller ? page.controller.castleChoices : []
            value: page.controller ? page.controller.layoutId : 12
            onStepped: (step) => page.controller.stepLayout(step)
            onChosen: (value) => page.controller.chooseLayout(value)
        }
        ChoiceRow {
            objectName: "dragonChoice"
            pickerParent: page
            titleKey: "NEWGAME_DRAGON"
            choices: page.controller ? page.controller.dragonChoices : []
            value: page.controller ? page.controller.dragonIndex : 0
            onStepped: (step) => page.controller.stepDragon(step)
            onChosen: (value) => page.controller.chooseDragon(value)
        }
        ChoiceRow {
            objectName: "spiritChoice"
            pickerParent: page
            titleKey: "NEWGAME_SPIRIT"
            choices: page.controller ? page.controller.spiritChoices : []
            value: page.controller ? page.controller.spiritIndex : 0
            onStepped: (step) => page.controller.stepSpirit(step)
            onChosen: (value) => page.controller.chooseSpirit(value)
        }
        ToggleRow {
            objectName: "hintToggle"
            height: 112
            labelKey: "NEWGAME_HINTS"
            checked: page.controller ? page.controller.hints : false
            onToggled: (value) => page.controller.hints = value
        }
    }
    Column {
        id: matchRules
        x: page.portrait ? 50 : seatsColumn.x
        y: page.portrait ? pickers.y + pickers.height + 10 : addRow.y + 130 + 16
        width: page.portrait ? page.width - 100 : seatsColumn.width
        spacing: 10
        ToggleRow {
            objectName: "rankedToggle"
            height: 112
            labelKey: "ONLINE_NEWGAME_RANKED"
            checked: page.controller ? page.controller.ranked : false
            onToggled: (value) => page.controller.ranked = value
        }
        TapArea {
            objectName: "timerButton"
            width: parent.width
            height: 112
            onTapped: {
                Sound.playOneShot("ButtonClick")
                page.controller.nextTimer()
            }
            Image {
                anchors.fill: parent
                source: "image://art/Sprites/UI/panel_row"
                sourceSize: Qt.size(width, height)
                opacity: parent.pressed ? 0.8 : 1
            }
            Text {
                x: 56
                width: parent.width - timerValue.width - 140
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                // The budget is each player's for the whole match, as the server counts it and the
                // game's details say it.
                LocalizedLabel.key: "ONLINE_NEWGAME_TIMER"
                color: Theme.text
                font.family: Theme.textFamily
                font.pixelSize: 46
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 26
            }
            Text {
                id: timerValue
                objectName: "timerText"
                anchors.right: nextIcon.left
                anchors.rightMargin: 14
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: page.controller ? page.controller.timerText : ""
                color: Theme.goldLight
                font.family: Theme.titleFamily
                font.weight: Font.DemiBold
                font.pixelSize: 46
            }
            Image {
                id: nextIcon
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
                source: "image://art/Sprites/UI/Icons/next"
                sourceSize: Qt.size(width, height)
            }
        }
    }
    WideButton {
        objectName: "createButton"
        anchors.horizontalCenter: page.portrait ? parent.horizontalCenter : pickers.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.portrait ? 40 : 50
        width: 640
        height: 130
        labelKey: "ONLINE_NEWGAME_CREATE"
        interactable: page.controller ? page.controller.canCreate : false
        onTapped: page.controller.create()
    }

    // The friends who can still be invited, over the page.
    Item {
        id: friendsPanel
        objectName: "inviteFriendsPanel"
        anchors.fill: parent
        visible: page.controller ? page.controller.friendsShown : false
        z: 50
        TapArea {
            objectName: "inviteFriendsVeil"
            anchors.fill: parent
            onTapped: page.controller.showFriends(false)
            Rectangle { anchors.fill: parent; color: Theme.groundInkDeep; opacity: 0.72 }
        }
        Item {
            width: page.portrait ? page.width - 100 : 1100
            height: page.portrait ? page.height * 0.7 : page.height - 160
            anchors.centerIn: parent
            TapArea { anchors.fill: parent }  // a tap on the panel is not a tap on the veil
            Image {
                anchors.fill: parent
                source: "image://art/Sprites/UI/panel_dark"
                sourceSize: Qt.size(width, height)
            }
            Text {
                id: panelTitle
                x: 100
                // Below the corner ornaments, which stand lower as the panel grows.
                y: Math.max(124, parent.height * 0.14)
                width: parent.width - 200 - closeButton.width
                LocalizedLabel.key: "ONLINE_NEWGAME_FRIENDS_TITLE"
                color: Theme.goldLight
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 60
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 30
            }
            TapArea {
                id: closeButton
                objectName: "inviteFriendsClose"
                anchors.right: parent.right
                anchors.rightMargin: 80
                y: panelTitle.y - 20
                width: 110
                height: 110
                onTapped: {
                    Sound.playOneShot("PopupClose")
                    page.controller.showFriends(false)
                }
                Image {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    source: "image://art/Sprites/UI/Icons/close"
                    sourceSize: Qt.size(width, height)
                }
            }
            FriendsListView {
                objectName: "inviteFriends"
                list: page.controller ? page.controller.friendList : null
                emptyKey: "ONLINE_NEWGAME_NO_FRIENDS"
                x: 90
                y: panelTitle.y + 116
                width: parent.width - 180
                height: parent.height - y - 100
            }
        }
    }
}
