pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The rating table: the player's own row, nine rows of the current page and the page buttons.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent

    // Opaque: the online page lies beneath.
    Image {
        anchors.fill: parent
        source: page.portrait ? "image://art/Sprites/UI/background_portrait" : "image://art/Sprites/UI/background_landscape"
        sourceSize: Qt.size(Math.min(width, 1280 * width / Math.max(width, height, 1)), Math.min(height, 1280 * height / Math.max(width, height, 1)))
    }
    TapArea { anchors.fill: parent }  // taps stop here
    PageHeader {
        width: page.width
        titleKey: "LEADERBOARD_TITLE"
    }

    component RankRow: Item {
        id: rankRow
        property var entry: ({})
        property bool own: false
        height: 128
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_row"
            sourceSize: Qt.size(width, height)
            opacity: rankRow.own || rankRow.entry.mine ? 1 : 0.82
        }
        Rectangle {
            visible: rankRow.entry.mine === true
            anchors.fill: parent
            color: "transparent"
            border.color: Theme.currentMark
            border.width: 5
            radius: 18
        }
        Text {
            id: rankText
            objectName: "rank"
            x: 24
            width: 130
            height: parent.height
            // Shown again as soon as a rank comes: the label is never left hidden.
            visible: rankRow.entry.rank !== undefined && rankRow.entry.rank > 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: visible ? rankRow.entry.rank : ""
            textFormat: Text.PlainText
            color: Theme.goldLight
            font.family: Theme.titleFamily
            font.weight: Font.Bold
            font.pixelSize: 54
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
        }
        Text {
            visible: !rankText.visible
            x: 24
            width: 130
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "\u2013"
            color: Theme.textIdle
            font.family: Theme.titleFamily
            font.pixelSize: 54
        }
        Image {
            id: avatarPicture
            visible: rankRow.own
            x: 160
            anchors.verticalCenter: parent.verticalCenter
            width: rankRow.own ? 100 : 0
            height: 100
            source: rankRow.own ? rankRow.entry.avatar || "" : ""
            sourceSize: Qt.size(100, 100)
        }
        Text {
            objectName: "playerName"
            x: avatarPicture.x + avatarPicture.width + 20
            width: eloText.x - x - 20
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: rankRow.entry.name || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.textFamily
            font.weight: rankRow.own || rankRow.entry.mine ? Font.Bold : Font.Normal
            font.pixelSize: 46
            // A long name shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 34
        }
        Text {
            id: eloText
            objectName: "elo"
            x: rankRow.width - width - (addButton.visible || !rankRow.own ? addButton.width + 40 : 30)
            width: 170
            height: parent.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: rankRow.entry.elo !== undefined && rankRow.entry.elo >= 0 ? rankRow.entry.elo : ""
            textFormat: Text.PlainText
            color: Theme.textAccent
            font.family: Theme.titleFamily
            font.pixelSize: 50
        }
        TapArea {
            id: addButton
            objectName: "addFriendButton"
            visible: !rankRow.own && rankRow.entry.canAddFriend === true
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            // Inside the row's drawn edge, which lies a little within the item.
            width: Math.min(100, rankRow.height - 26)
            height: width
            onTapped: {
                Sound.playOneShot("ButtonTap")
                page.controller.addFriend(rankRow.entry.index)
            }
            Image {
                anchors.fill: parent
                source: addButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                sourceSize: Qt.size(width, height)
            }
            Image {
                anchors.centerIn: parent
                width: 56
                height: 56
                source: "image://art/Sprites/UI/Icons/plus"
                sourceSize: Qt.size(width, height)
            }
        }
    }

    Item {
        id: body
        // Wide enough beside the table for the player's own name, avatar and rating.
        readonly property real sideWidth: page.portrait ? width : 800
        x: page.portrait ? 40 : 90
        y: 200
        width: page.width - 2 * x
        height: page.height - y - 40

        RankRow {
            id: ownRow
            objectName: "ownRow"
            width: body.sideWidth
            own: true
            entry: page.controller ? page.controller.ownRow : ({})
        }
        Text {
            objectName: "unrankedWarning"
            visible: page.controller ? page.controller.unranked : false
            y: ownRow.height + 10
            width: body.sideWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            LocalizedLabel.key: "LEADERBOARD_UNRANKED"
            color: Theme.goldLight
            font.family: Theme.textFamily
            font.italic: true
            font.pixelSize: 36
        }
        Column {
            id: rows
            objectName: "leaderboardRows"
            x: page.portrait ? 0 : body.sideWidth + 50
            y: page.portrait ? ownRow.height + 80 : 0
            width: body.width - x
            spacing: page.portrait ? 12 : 6
            Repeater {
                model: page.controller ? page.controller.rows : []
                RankRow {
                    required property var modelData
                    required property int index
                    objectName: "leaderboardRow" + index
                    width: rows.width
                    height: page.portrait ? 118 : 86
                    entry: Object.assign({ "index": index }, modelData)
                }
            }
        }
        Text {
            objectName: "leaderboardEmpty"
            visible: page.controller ? !page.controller.loading && page.controller.rows.length === 0 && page.controller.error.length === 0 : false
            x: rows.x + 40
            y: rows.y + 120
            width: rows.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            LocalizedLabel.key: "LEADERBOARD_EMPTY"
            color: Theme.text
            font.family: Theme.titleFamily
            font.pixelSize: 52
        }
        OnlineSignInBusy {
            objectName: "leaderboardLoading"
            running: page.controller ? page.controller.loading : false
            x: rows.x + (rows.width - width) / 2
            y: rows.y + 200
        }
        Column {
            id: messages
            anchors.bottom: pager.top
            anchors.bottomMargin: 20
            width: body.sideWidth
            spacing: 10
            Text {
                objectName: "leaderboardError"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.controller ? page.controller.error : ""
                textFormat: Text.PlainText
                color: Theme.errorText
                font.family: Theme.textFamily
                font.weight: Font.Bold
                font.pixelSize: 40
            }
            Text {
                objectName: "leaderboardNotice"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.controller ? page.controller.notice : ""
                textFormat: Text.PlainText
                color: Theme.textAccent
                font.family: Theme.textFamily
                font.pixelSize: 40
            }
        }
        Flow {
            id: pager
            anchors.bottom: parent.bottom
            x: page.portrait ? (body.width - implicitWidthGuess) / 2 : 0
            readonly property real implicitWidthGuess: 140 * 2 + 170 + 330 + 3 * 24
            width: page.portrait ? implicitWidthGuess : body.sideWidth
            spacing: 24
            component PagerButton: TapArea {
                id: pagerButton
                property string icon: ""
                width: 140
                height: 140
                opacity: interactable ? 1 : 0.4
                onTapped: Sound.playOneShot("ButtonClick")
                Image {
                    anchors.fill: parent
                    source: pagerButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                    sourceSize: Qt.size(width, height)
                }
                Image {
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    source: "image://art/Sprites/UI/Icons/" + pagerButton.icon
                    sourceSize: Qt.size(width, height)
                }
            }
            PagerButton {
                objectName: "previousPageButton"
                icon: "previous"
                interactable: page.controller ? page.controller.canPrevious : false
                onTapped: page.controller.previousPage()
            }
            Text {
                objectName: "pageLabel"
                width: 170
                height: 140
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: page.controller ? page.controller.pageLabel : ""
                color: Theme.text
                font.family: Theme.titleFamily
                font.pixelSize: 48
            }
            PagerButton {
                objectName: "nextPageButton"
                icon: "next"
                interactable: page.controller ? page.controller.canNext : false
                onTapped: page.controller.nextPage()
            }
            WideButton {
                objectName: "ownPageButton"
                visible: !(page.controller && page.controller.error.length > 0)
                width: page.portrait ? 330 : 420
                height: 140
                look: "secondary"
                labelKey: "LEADERBOARD_MY_PAGE"
                interactable: page.controller ? page.controller.canOwnPage : false
                onTapped: page.controller.ownPage()
            }
            WideButton {
                objectName: "retryButton"
                visible: page.controller ? page.controller.error.length > 0 : false
                width: page.portrait ? 330 : 420
                height: 140
                look: "secondary"
                labelKey: "LOBBY_BTN_RETRY"
                onTapped: page.controller.reload()
            }
        }
    }
}
