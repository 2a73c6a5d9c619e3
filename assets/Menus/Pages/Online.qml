pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The online page: sign-in, sign-up and password recovery while nobody is signed in; the lobby
// header and the game lists once someone is.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    readonly property bool signedIn: page.controller ? page.controller.signedIn : false
    readonly property bool offering: page.controller ? page.controller.offering : false
    readonly property string panel: page.controller ? page.controller.panel : "login"
    readonly property bool busy: page.controller ? page.controller.busy : false
    anchors.fill: parent

    // Everything of the page, hidden while a page is opened over it.
    Item {
        id: content
        objectName: "onlinePageContent"
        property string menuId: "OnlinePageContent"
        anchors.fill: parent

        PageHeader {
            width: page.width
            titleKey: "ONLINE_TITLE"
        }

        // ---- Signed out: the sign-in side --------------------------------------------------------
        Item {
            id: signInSide
            objectName: "signInSide"
            property string menuId: "OnlineSignIn"
            visible: !page.signedIn && !page.offering
            anchors.fill: parent

            Image {
                id: banner
                objectName: "signInBanner"
                visible: page.portrait
                x: page.portrait ? 60 : 90
                y: page.portrait ? 200 : 230
                width: page.portrait ? page.width - 120 : page.width * 0.40
                height: page.portrait ? 300 : page.height - 330
                fillMode: Image.PreserveAspectCrop
                source: page.controller ? page.controller.header : ""
                sourceSize: Qt.size(width, height)
            }
            Item {
                id: card
                x: page.portrait ? 60 : 240
                y: page.portrait ? banner.y + banner.height + 30 : 200
                width: page.width - 2 * x
                // As tall as the panel shown needs, within the page.
                height: Math.min(page.height - y - (page.portrait ? 60 : 30) - (updateAlert.visible ? updateAlert.height + 20 : 0),
                                 form.y + forms.height + (page.portrait ? 305 : 240))
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_dark"
                    sourceSize: Qt.size(width, height)
                }
                // Tabs, only on the two first panels: recovery has its own way back.
                Row {
                    id: tabs
                    objectName: "signInTabs"
                    visible: page.panel === "login" || page.panel === "signup"
                    x: 80
                    y: page.portrait ? 60 : 45
                    width: card.width - 160
                    height: visible ? 110 : 0
                    Repeater {
                        model: [{ "key": "LOBBY_TAB_LOGIN", "panel": "login" }, { "key": "LOBBY_TAB_SIGNUP", "panel": "signup" }]
                        TapArea {
                            id: tab
                            required property var modelData
                            objectName: tab.modelData.panel + "Tab"
                            readonly property bool current: page.panel === tab.modelData.panel
                            width: tabs.width / 2
                            height: tabs.height
                            interactable: !page.busy
                            onTapped: {
                                Sound.playOneShot("ButtonClick")
                                if (tab.modelData.panel === "login")
                                    page.controller.goLogin()
                                else
                                    page.controller.goSignup()
                            }
                            Text {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                LocalizedLabel.key: tab.modelData.key
                                color: tab.current ? Theme.goldLight : Theme.textIdle
                                font.family: Theme.titleFamily
                                font.weight: tab.current ? Font.Bold : Font.Normal
                                font.pixelSize: 54
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 30
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: parent.width * 0.7
                                height: tab.current ? 6 : 2
                                radius: 3
                                color: tab.current ? Theme.currentMark : Theme.tabLineIdle
                            }
                        }
                    }
                }
                Flickable {
                    id: form
                    x: page.portrait ? 90 : 120
                    y: tabs.visible ? tabs.y + tabs.height + 30 : (page.portrait ? 175 : 150)
                    width: card.width - 2 * x
                    // Room below for two lines of error clear of the card's inner border.
                    height: card.height - y - (page.portrait ? 245 : 190)
                    contentHeight: forms.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Item {
                        id: forms
                        // Two columns in landscape, so that every panel fits without scrolling.
                        readonly property real cell: page.portrait ? width : (width - 30) / 2
                        width: form.width
                        height: Math.max(loginForm.visible ? loginForm.height : 0, signupForm.visible ? signupForm.height : 0,
                                         recoveryEmailForm.visible ? recoveryEmailForm.height : 0,
                                         recoveryTokenForm.visible ? recoveryTokenForm.height : 0)

                        // Login.
                        Flow {
                            id: loginForm
                            objectName: "loginPanel"
                            visible: page.panel === "login"
                            width: forms.width
                            spacing: page.portrait ? 24 : 30
                            OnlineSignInField {
                                width: forms.cell
                                id: loginName
                                objectName: "loginUsername"
                                labelKey: "LOBBY_USERNAME"
                                locked: page.busy
                                maximumLength: 15
                                text: page.controller ? page.controller.rememberedName : ""
                                onAccepted: loginPassword.input.forceActiveFocus()
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: loginPassword
                                objectName: "loginPassword"
                                labelKey: "LOBBY_PASSWORD"
                                password: true
                                locked: page.busy
                                text: page.controller ? page.controller.rememberedPassword : ""
                                onAccepted: loginButton.tapped()
                            }
                            WideButton {
                                id: loginButton
                                objectName: "loginButton"
                                width: forms.cell
                                labelKey: "LOBBY_BTN_LOGIN"
                                interactable: !page.busy && loginName.text.length > 0 && loginPassword.text.length > 0
                                onTapped: page.controller.signIn(loginName.text, loginPassword.text)
                            }
                            WideButton {
                                objectName: "forgotPasswordButton"
                                width: forms.cell
                                look: "secondary"
                                labelKey: "LOBBY_FORGOT"
                                interactable: !page.busy
                                onTapped: page.controller.goRecovery()
                            }
                            WideButton {
                                objectName: "providerButton"
                                visible: page.controller ? page.controller.providerAvailable : false
                                width: forms.cell
                                look: "secondary"
                                labelKey: "LOBBY_PROVIDER"
                                interactable: !page.busy
                                onTapped: page.controller.signInWithProvider()
                            }
                        }

                        // Sign-up.
                        Flow {
                            id: signupForm
                            objectName: "signupPanel"
                            visible: page.panel === "signup"
                            width: forms.width
                            spacing: page.portrait ? 20 : 30
                            OnlineSignInField {
                                width: forms.cell
                                id: signupName
                                objectName: "signupUsername"
                                labelKey: "LOBBY_USERNAME"
                                locked: page.busy
                                maximumLength: 15
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: signupPassword
                                objectName: "signupPassword"
                                labelKey: "LOBBY_PASSWORD"
                                password: true
                                locked: page.busy
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: signupEmail
                                objectName: "signupEmail"
                                labelKey: "LOBBY_EMAIL"
                                locked: page.busy
                            }
                            Item {
                                width: forms.cell
                                height: 130
                                TapArea {
                                    id: privacy
                                    objectName: "privacyToggle"
                                    property bool checked: false
                                    width: 110
                                    height: 110
                                    anchors.verticalCenter: parent.verticalCenter
                                    interactable: !page.busy
                                    onTapped: {
                                        Sound.playOneShot("ButtonClick")
                                        privacy.checked = !privacy.checked
                                    }
                                    Image {
                                        anchors.fill: parent
                                        anchors.margins: 10
                                        source: "image://art/Sprites/UI/panel_field"
                                        sourceSize: Qt.size(width, height)
                                    }
                                    Image {
                                        visible: privacy.checked
                                        anchors.centerIn: parent
                                        width: 70
                                        height: 70
                                        source: "image://art/Sprites/UI/Icons/check"
                                        sourceSize: Qt.size(width, height)
                                    }
                                }
                                Text {
                                    x: privacy.width + 20
                                    width: forms.cell - x
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    LocalizedLabel.key: "LOBBY_PRIVACY_ACCEPT"
                                    color: Theme.text
                                    font.family: Theme.textFamily
                                    font.pixelSize: 38
                                    wrapMode: Text.WordWrap
                                    fontSizeMode: Text.Fit
                                    minimumPixelSize: 24
                                }
                            }
                            TapArea {
                                objectName: "termsLink"
                                width: forms.cell
                                height: Math.max(80, termsText.implicitHeight + 20)
                                onTapped: page.controller.openTerms()
                                Text {
                                    id: termsText
                                    width: parent.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    LocalizedLabel.key: "LOBBY_READ_TERMS"
                                    color: Theme.textAccent
                                    font.family: Theme.textFamily
                                    font.pixelSize: 40
                                    font.underline: true
                                    wrapMode: Text.WordWrap
                                }
                            }
                            WideButton {
                                objectName: "signupButton"
                                width: forms.cell
                                labelKey: "LOBBY_BTN_SIGNUP"
                                interactable: !page.busy && privacy.checked && signupName.text.length > 0 && signupPassword.text.length > 0 && signupEmail.text.length > 0
                                onTapped: page.controller.signUp(signupName.text, signupPassword.text, signupEmail.text)
                            }
                        }

                        // Recovery, step one: the address the code goes to.
                        Flow {
                            id: recoveryEmailForm
                            objectName: "recoveryEmailPanel"
                            visible: page.panel === "recoveryEmail"
                            width: forms.width
                            spacing: page.portrait ? 24 : 30
                            Text {
                                width: forms.width
                                LocalizedLabel.key: "LOBBY_RECOVERY_EMAIL_NOTE"
                                color: Theme.text
                                font.family: Theme.textFamily
                                font.pixelSize: 40
                                wrapMode: Text.WordWrap
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: recoveryEmail
                                objectName: "recoveryEmail"
                                labelKey: "LOBBY_EMAIL"
                                locked: page.busy
                            }
                            WideButton {
                                objectName: "sendEmailButton"
                                width: forms.cell
                                labelKey: "LOBBY_BTN_SEND"
                                interactable: !page.busy && recoveryEmail.text.length > 0
                                onTapped: page.controller.sendRecoveryMail(recoveryEmail.text)
                            }
                            WideButton {
                                objectName: "quitRecoveryEmailButton"
                                width: forms.cell
                                height: 120
                                look: "secondary"
                                labelKey: "LOBBY_BTN_BACK_TO_LOGIN"
                                interactable: !page.busy
                                onTapped: page.controller.goLogin()
                            }
                        }

                        // Recovery, step two: the code from the mail and the new password.
                        Flow {
                            id: recoveryTokenForm
                            objectName: "recoveryTokenPanel"
                            visible: page.panel === "recoveryToken"
                            width: forms.width
                            spacing: page.portrait ? 24 : 30
                            Text {
                                width: forms.width
                                LocalizedLabel.key: "LOBBY_RECOVERY_TOKEN_NOTE"
                                color: Theme.text
                                font.family: Theme.textFamily
                                font.pixelSize: 40
                                wrapMode: Text.WordWrap
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: recoveryToken
                                objectName: "recoveryToken"
                                labelKey: "LOBBY_TOKEN"
                                locked: page.busy
                            }
                            OnlineSignInField {
                                width: forms.cell
                                id: recoveryPassword
                                objectName: "recoveryPassword"
                                labelKey: "LOBBY_NEW_PASSWORD"
                                password: true
                                locked: page.busy
                            }
                            WideButton {
                                objectName: "changePasswordButton"
                                width: forms.cell
                                labelKey: "LOBBY_BTN_CHANGE"
                                interactable: !page.busy && recoveryToken.text.length > 0 && recoveryPassword.text.length > 0
                                onTapped: page.controller.resetPassword(recoveryToken.text, recoveryPassword.text)
                            }
                            WideButton {
                                objectName: "quitRecoveryTokenButton"
                                width: forms.cell
                                height: 120
                                look: "secondary"
                                labelKey: "LOBBY_BTN_BACK_TO_LOGIN"
                                interactable: !page.busy
                                onTapped: page.controller.goLogin()
                            }
                        }
                    }
                }
            }
            // A newer version is out: said at the foot of the sign-in side.
            Item {
                id: updateAlert
                objectName: "updateAlert"
                visible: page.controller ? page.controller.updateAvailable : false
                x: card.x
                width: card.width
                height: alertText.implicitHeight + 50
                anchors.bottom: parent.bottom
                anchors.bottomMargin: page.portrait ? 50 : 25
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    id: alertText
                    x: 50
                    width: parent.width - 100
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    LocalizedLabel.key: "LOBBY_UPDATE_AVAILABLE"
                    color: Theme.goldLight
                    font.family: Theme.textFamily
                    font.pixelSize: 38
                }
            }
            // The shown panel's error and the busy mark, over the bottom of the card.
            Text {
                objectName: "signInError"
                visible: text.length > 0
                x: card.x + 90
                width: card.width - 180
                anchors.bottom: card.bottom
                anchors.bottomMargin: page.portrait ? 150 : 135
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: page.controller ? page.controller.error : ""
                textFormat: Text.PlainText
                color: Theme.errorText
                font.family: Theme.textFamily
                font.weight: Font.Bold
                font.pixelSize: 40
            }
            OnlineSignInBusy {
                objectName: "signInBusy"
                running: page.busy
                anchors.horizontalCenter: card.horizontalCenter
                anchors.bottom: card.bottom
                anchors.bottomMargin: page.portrait ? 80 : 75
            }
        }

        // ---- Signed in: the lobby ---------------------------------------------------------------
        Item {
            id: lobbySide
            objectName: "lobbySide"
            property string menuId: "OnlineLobbySide"
            visible: page.signedIn && !page.offering
            anchors.fill: parent

            Item {
                id: lobbyHeader
                objectName: "lobbyHeader"
                property string menuId: "OnlineLobbyHeader"
                x: page.portrait ? 40 : 90
                // Lower in landscape: a phone on its side has little height for the rows.
                y: page.portrait ? 200 : 185
                width: page.width - 2 * x
                height: page.portrait ? 210 : 186
                Image {
                    anchors.fill: parent
                    source: "image://art/Sprites/UI/panel_row"
                    sourceSize: Qt.size(width, height)
                }
                OnlineAvatarButton {
                    id: avatarButton
                    objectName: "avatarButton"
                    // Clear of the row's gold edge, which stretches with the row.
                    x: parent.width * 12 / 320 + 16
                    anchors.verticalCenter: parent.verticalCenter
                    picture: page.controller ? page.controller.avatar : ""
                    badge: page.controller ? page.controller.pendingRequests : false
                    onTapped: page.controller.openProfile()
                }
                Text {
                    objectName: "loggedName"
                    x: avatarButton.x + avatarButton.width + 30
                    width: buttons.x - x - 20
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: page.controller ? page.controller.playerName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.goldLight
                    font.family: Theme.titleFamily
                    font.weight: Font.Bold
                    font.pixelSize: 64
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 38
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 20
                    TapArea {
                        id: leaderboardButton
                        objectName: "leaderboardButton"
                        width: 150
                        height: 150
                        onTapped: {
                            Sound.playOneShot("ButtonTap")
                            page.controller.openLeaderboard()
                        }
                        Image {
                            anchors.fill: parent
                            source: leaderboardButton.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
                            sourceSize: Qt.size(width, height)
                        }
                        Image {
                            anchors.centerIn: parent
                            width: 84
                            height: 84
                            source: "image://art/Sprites/UI/Icons/leaderboard"
                            sourceSize: Qt.size(width, height)
                        }
                    }
                    WideButton {
                        objectName: "newOnlineGameButton"
                        visible: !page.portrait
                        width: 460
                        labelKey: "LOBBY_BTN_NEWGAME"
                        onTapped: page.controller.openNewGame()
                    }
                }
            }
            // The game lists go here.
            Item {
                id: gameListSlot
                objectName: "gameListSlot"
                property string menuId: "OnlineGameLists"
                x: lobbyHeader.x
                y: lobbyHeader.y + lobbyHeader.height + (page.portrait ? 30 : 20)
                width: lobbyHeader.width
                height: (page.portrait ? newGameWide.y - 30 : page.height - 40) - y
                OnlineGames {
                    anchors.fill: parent
                    compact: !page.portrait
                    lists: page.controller ? page.controller.part("gameLists") : null
                }
            }
            WideButton {
                id: newGameWide
                objectName: "newOnlineGameButtonPortrait"
                visible: page.portrait
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                width: 640
                labelKey: "LOBBY_BTN_NEWGAME"
                onTapped: page.controller.openNewGame()
            }
        }
    }
}
