import QtQuick
import Tav.Platform
import Tav.Services

// One seat's card in the turn-order intro: its place in the order, avatar, plain-text name, score,
// dragon points and reserve shrines. It slides in when shown and away on "out".
Item {
    id: card
    property int seat: 0
    property int place: 0
    property string playerName: ""
    property string avatarSource: ""
    property int score: 0
    property bool hasDragon: false
    property string dragonSource: ""
    property color dragonColor: Theme.goldMain
    property int dragonScore: 0
    property int shrines: 0
    property bool present: false
    // The seat's season colour, from the match's colour table.
    property color drapeColor: Theme.goldMain
    property real shown: 0
    readonly property var seatColors: Theme.seatColors
    readonly property var seasons: ["spring", "summer", "autumn", "winter"]
    width: 900
    height: 230
    opacity: shown
    visible: present

    Item {
        id: face
        width: card.width
        height: card.height
        x: (1 - card.shown) * 160

        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_dark"
            sourceSize: Qt.size(card.width, card.height)
        }
        // The seat's colour runs down the card's left edge like a drape.
        Rectangle {
            objectName: "drape"
            x: 10
            y: 14
            width: 22
            height: parent.height - 28
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: card.drapeColor }
                GradientStop { position: 1; color: Qt.darker(card.drapeColor, 1.6) }
            }
        }
        Text {
            x: 46
            width: 70
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: card.place + 1
            font.family: Theme.titleFamily
            font.pixelSize: 84
            font.bold: true
            color: Theme.goldMain
        }
        Rectangle {
            x: 126
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: 170
            radius: 85
            color: Theme.groundInk
            border.width: card.place === 0 ? 10 : 6
            border.color: card.seatColors[card.seat]
            Image {
                anchors.centerIn: parent
                width: 136
                height: 136
                source: card.avatarSource
                sourceSize: Qt.size(136, 136)
            }
        }
        Text {
            objectName: "playerName"
            x: 320
            y: 30
            width: 560
            text: card.playerName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.textFamily
            font.pixelSize: 48
            font.bold: true
            color: Theme.text
        }
        Text {
            x: 320
            y: 92
            width: 260
            visible: card.place === 0
            LocalizedLabel.key: "INTRO_FIRST_MOVE"
            elide: Text.ElideRight
            font.family: Theme.textFamily
            font.pixelSize: 30
            font.italic: true
            color: Theme.cardTextSoft
        }
        Row {
            x: 320
            y: 140
            spacing: 36
            height: 64
            Row {
                spacing: 8
                Text {
                    objectName: "scoreLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.score
                    font.family: Theme.titleFamily
                    font.pixelSize: 52
                    font.bold: true
                    color: Theme.cardGold
                }
                Text {
                    anchors.baseline: parent.children[0].baseline
                    LocalizedLabel.key: "INTRO_POINTS"
                    font.family: Theme.textFamily
                    font.pixelSize: 28
                    color: Theme.cardTextSoft
                }
            }
            Row {
                spacing: 10
                visible: card.hasDragon
                objectName: "dragonScore"
                Rectangle {
                    width: 60
                    height: 60
                    radius: 30
                    color: card.dragonColor
                    Image {
                        anchors.centerIn: parent
                        width: 50
                        height: 50
                        source: card.dragonSource
                        sourceSize: Qt.size(50, 50)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.dragonScore
                    font.family: Theme.titleFamily
                    font.pixelSize: 48
                    color: Theme.text
                }
            }
            Row {
                spacing: 6
                visible: card.shrines > 1
                objectName: "shrineCounter"
                Image {
                    width: 46
                    height: 60
                    source: "image://art/Sprites/Shrines/shrine_" + card.seasons[card.seat]
                    sourceSize: Qt.size(46, 60)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.shrines
                    font.family: Theme.titleFamily
                    font.pixelSize: 48
                    color: Theme.text
                }
            }
        }
    }

    Animator {
        objectName: "cardAnimator"
        target: card
        controller: AnimatorController {
            id: motion
            triggers: ["show", "out"]
            initialState: "hidden"
            AnimatorState { name: "hidden" }
            AnimatorState {
                name: "in"
                clip: NumberAnimation { target: motion.target; property: "shown"; to: 1; duration: 320; easing.type: Easing.OutCubic }
            }
            AnimatorState {
                name: "out"
                clip: NumberAnimation { target: motion.target; property: "shown"; to: 0; duration: 380; easing.type: Easing.InCubic }
            }
            AnimatorTransition { from: "hidden"; to: "in"; trigger: "show" }
            AnimatorTransition { from: "in"; to: "out"; trigger: "out" }
        }
    }
}
