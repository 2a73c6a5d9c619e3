pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services
import "../../Widgets"

// The signed-in lobby's game lists: the player's own games and the open games of others, in
// tabs, with the invitations waiting for an answer. A failed refresh keeps what was shown and
// says why above it.
Item {
    id: root
    // The lists' controller, an OnlineGameListsPage.
    property var lists: null
    // On a short, wide screen the banner stands beside the tabs, leaving the height to the rows.
    property bool compact: false
    readonly property bool showingOpen: lists ? lists.showingOpen : false
    readonly property int invitations: lists ? lists.invitations : 0
    readonly property real listTop: (root.compact ? tabs.height : invitationsButton.y + invitationsButton.height) + 16

    component TabButton: TapArea {
        id: tab
        property string labelKey: ""
        property bool chosen: false
        property int count: 0
        height: 110
        onTapped: Sound.playOneShot("ButtonTap")
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/button_" + (tab.chosen ? "primary" : "secondary") + (tab.pressed ? "_pressed" : "")
            sourceSize: Qt.size(width, height)
            opacity: tab.chosen ? 1 : 0.75
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: badge.visible ? badge.width + 56 : 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            LocalizedLabel.key: tab.labelKey
            color: Theme.inkPaper
            style: Text.Raised
            styleColor: Theme.groundInkDeep
            font.family: Theme.titleFamily
            font.weight: tab.chosen ? Font.Bold : Font.DemiBold
            font.pixelSize: 46
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }
        // The count of games behind the tab, when there are any.
        Rectangle {
            id: badge
            visible: tab.count > 0
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(56, badgeText.implicitWidth + 24)
            height: 56
            radius: 28
            color: Theme.badge
            border.color: Theme.goldLight
            border.width: 2
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: String(tab.count)
                color: Theme.inkPaper
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 34
            }
        }
    }

    Row {
        id: tabs
        width: root.compact && invitationsButton.visible ? parent.width * 0.58 : parent.width
        spacing: 20
        TabButton {
            objectName: "myGamesTab"
            width: (tabs.width - tabs.spacing) / 2
            labelKey: "ONLINE_TAB_MY"
            chosen: !root.showingOpen
            onTapped: root.lists.switchTab(false)
        }
        TabButton {
            objectName: "openGamesTab"
            width: (tabs.width - tabs.spacing) / 2
            labelKey: "ONLINE_TAB_OPEN"
            chosen: root.showingOpen
            count: root.lists ? root.lists.openCount : 0
            onTapped: root.lists.switchTab(true)
        }
    }
    // Invitations waiting for an answer: a tap opens the first of them.
    TapArea {
        id: invitationsButton
        objectName: "invitationsButton"
        visible: root.invitations > 0
        interactable: root.invitations > 0
        x: root.compact ? tabs.width + 20 : 0
        y: root.compact ? 0 : tabs.height + 16
        width: parent.width - x
        height: !visible ? 0 : root.compact ? tabs.height : 100
        onTapped: {
            Sound.playOneShot("ButtonTap")
            root.lists.openInvitation()
        }
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_row"
            sourceSize: Qt.size(width, height)
            opacity: invitationsButton.pressed ? 0.8 : 1
        }
        Image {
            id: inviteIcon
            // Clear of the row's gold edge, which stretches with the row.
            x: parent.width * 12 / 320 + 16
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            source: "image://art/Sprites/UI/Icons/friends"
            sourceSize: Qt.size(width, height)
        }
        Text {
            x: inviteIcon.x + inviteIcon.width + 24
            width: inviteBadge.x - x - 24
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            LocalizedLabel.key: "ONLINE_BTN_INVITATIONS"
            elide: Text.ElideRight
            color: Theme.goldLight
            font.family: Theme.titleFamily
            font.weight: Font.DemiBold
            font.pixelSize: 44
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
        }
        Rectangle {
            id: inviteBadge
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(60, inviteCount.implicitWidth + 26)
            height: 60
            radius: 30
            color: Theme.badge
            border.color: Theme.goldLight
            border.width: 2
            Text {
                id: inviteCount
                anchors.centerIn: parent
                text: String(root.invitations)
                color: Theme.inkPaper
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 36
            }
        }
    }
    Text {
        id: errorLine
        objectName: "listsError"
        visible: text !== ""
        y: root.listTop
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.lists && root.lists.errorKey !== "" ? Localization.text(root.lists.errorKey) : ""
        textFormat: Text.PlainText
        color: Theme.gamesError
        font.family: Theme.textFamily
        font.pixelSize: 34
    }
    ListView {
        id: list
        objectName: "onlineGamesList"
        y: root.listTop + (errorLine.visible ? errorLine.height + 16 : 0)
        width: parent.width
        height: parent.height - y
        clip: true
        spacing: 16
        boundsBehavior: Flickable.StopAtBounds
        model: root.lists ? root.lists.rows : []
        delegate: Item {
            id: entry
            required property var modelData
            required property int index
            readonly property bool isGame: modelData.kind === "game"
            readonly property bool isHeader: modelData.kind === "header"
            width: list.width
            height: isGame ? gameRow.height : header.height
            // A section's header, or the note that follows finished games when nothing is in play.
            Text {
                id: header
                visible: !entry.isGame
                objectName: entry.isHeader ? "listHeader_" + entry.modelData.key : entry.isGame ? "" : "noGamesBelow"
                width: list.width
                height: entry.isHeader ? 80 : implicitHeight
                topPadding: entry.isHeader ? 0 : 30
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: entry.isHeader ? Text.AlignLeft : Text.AlignHCenter
                leftPadding: 10
                wrapMode: entry.isHeader ? Text.NoWrap : Text.WordWrap
                LocalizedLabel.key: entry.isGame ? "" : entry.modelData.key
                elide: Text.ElideRight
                color: entry.isHeader ? Theme.goldLight : Theme.text
                style: entry.isHeader ? Text.Raised : Text.Normal
                styleColor: Theme.groundInkDeep
                font.family: entry.isHeader ? Theme.titleFamily : Theme.textFamily
                font.weight: entry.isHeader ? Font.Bold : Font.Normal
                font.pixelSize: entry.isHeader ? 44 : 36
            }
            GameRow {
                id: gameRow
                visible: entry.isGame
                objectName: entry.isGame ? "onlineGame_" + entry.modelData.id : ""
                width: list.width
                game: entry.isGame ? entry.modelData : ({})
                onTapped: root.lists.open(entry.modelData.index)
            }
        }
    }
    Text {
        objectName: "noGamesNote"
        visible: root.lists ? root.lists.noGames && list.count === 0 : false
        anchors.centerIn: list
        width: list.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        LocalizedLabel.key: root.showingOpen ? "ONLINE_NO_GAMES_OPEN" : "ONLINE_NO_GAMES_MY"
        color: Theme.text
        font.family: Theme.titleFamily
        font.pixelSize: 50
    }
    Column {
        objectName: "listsLoading"
        visible: root.lists ? root.lists.loading : false
        anchors.centerIn: list
        spacing: 20
        Image {
            id: busyMark
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 110
            source: "image://art/Sprites/UI/Icons/clock"
            sourceSize: Qt.size(width, height)
            RotationAnimation on rotation {
                running: busyMark.visible && root.visible
                from: 0
                to: 360
                duration: 1600
                loops: Animation.Infinite
            }
        }
        Text {
            LocalizedLabel.key: "ONLINE_LIST_LOADING"
            color: Theme.text
            font.family: Theme.textFamily
            font.pixelSize: 38
        }
    }
}
