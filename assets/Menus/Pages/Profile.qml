import QtQuick
import Tav.Platform
import Tav.Services

// The signed-in player: friends and requests, a friend request by name, and the account.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property var account: page.controller ? page.controller.account : null
    anchors.fill: parent

    Component.onCompleted: if (page.controller) page.controller.init()

    // Everything of the page, hidden while the avatar picker is open over it.
    Item {
        objectName: "profileContent"
        property string menuId: "ProfileContent"
        anchors.fill: parent


        PageHeader {
            width: page.width
            titleKey: "PROFILE_TITLE"
        }
        Item {
            id: friendsPane
            x: page.portrait ? 50 : 80
            y: page.portrait ? 420 : 220
            width: page.portrait ? page.width - 100 : page.width * 0.56
            height: page.portrait ? page.height - y - 560 : page.height - y - 60
            Text {
                id: friendsTitle
                width: parent.width
                LocalizedLabel.key: "PROFILE_FRIENDS"
                color: Theme.goldLight
                style: Text.Raised
                styleColor: Theme.groundInkDeep
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 58
            }
            FriendsListView {
                objectName: "profileFriends"
                list: page.controller
                y: friendsTitle.height + 10
                width: parent.width
                height: parent.height - y - addButton.height - 30
            }
            WideButton {
                id: addButton
                objectName: "profileAddFriendButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 640)
                height: 130
                look: "secondary"
                labelKey: "FRIENDSLIST_BTN_ADD_FRIEND"
                onTapped: page.controller.openAddFriend()
            }
        }
        Column {
            id: accountPane
            x: page.portrait ? 50 : friendsPane.x + friendsPane.width + 80
            y: page.portrait ? 200 : 220
            width: page.portrait ? page.width - 100 : page.width - x - 80
            spacing: 22
            Item {
                width: parent.width
                height: page.portrait ? 190 : 230
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                }
                TapArea {
                    id: avatarButton
                    objectName: "profileAvatarButton"
                    // Clear of the row's gold edge, which stretches with the row.
                    x: parent.width * 12 / 320 + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 30
                    height: width
                    onTapped: {
                        Sound.playOneShot("ButtonTap")
                        page.controller.openAvatarPicker()
                    }
                    Image {
                        anchors.fill: parent
                        source: page.controller ? page.controller.avatar : ""
                        sourceSize: Qt.size(width, height)
                        opacity: avatarButton.pressed ? 0.7 : 1
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: avatarButton.x + avatarButton.width + 24
                    width: parent.width - x - 40
                    Text {
                        width: parent.width
                        LocalizedLabel.key: "PROFILE_SIGNED_IN_AS"
                        color: Theme.groundMist
                        font.family: Theme.textFamily
                        font.pixelSize: 36
                    }
                    Text {
                        objectName: "profileName"
                        width: parent.width
                        text: page.controller ? page.controller.playerName : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.titleFamily
                        font.weight: Font.DemiBold
                        font.pixelSize: 64
                    }
                }
            }
            Text {
                visible: !page.portrait
                width: parent.width
                topPadding: 30
                LocalizedLabel.key: "PROFILE_ACCOUNT"
                color: Theme.goldLight
                style: Text.Raised
                styleColor: Theme.groundInkDeep
                font.family: Theme.titleFamily
                font.weight: Font.Bold
                font.pixelSize: 58
            }
        }
        Column {
            id: accountButtons
            x: page.portrait ? 50 : accountPane.x
            y: page.portrait ? page.height - height - 60 : accountPane.y + accountPane.height + 20
            width: page.portrait ? page.width - 100 : accountPane.width
            spacing: 24
            readonly property real cell: page.portrait ? (width - spacing) / 2 : width
            Grid {
                columns: page.portrait ? 2 : 1
                spacing: accountButtons.spacing
                WideButton {
                    objectName: "profilePasswordButton"
                    width: accountButtons.cell
                    height: 130
                    look: "secondary"
                    labelKey: "PROFILE_BTN_PASSWORD"
                    onTapped: page.account.openChangePassword()
                }
                WideButton {
                    objectName: "profileLogoutButton"
                    width: accountButtons.cell
                    height: 130
                    look: "secondary"
                    labelKey: "PROFILE_BTN_LOGOUT"
                    onTapped: page.account.openLogout()
                }
            }
            WideButton {
                objectName: "profileDeleteButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: accountButtons.cell
                height: 130
                look: "danger"
                labelKey: "PROFILE_BTN_DELETE"
                onTapped: page.account.openDeleteAccount()
            }
        }
    }
}
