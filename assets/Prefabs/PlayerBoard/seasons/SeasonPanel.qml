import QtQuick
import Tav.Platform
import Tav.Services

// A seat's side panel: avatar, plain-text name, score, dragon points and reserve shrines. The
// ring around the avatar and a raised edge say whose turn it is, not the colour alone.
Item {
    id: panel
    objectName: "seasonPanel"
    property int seat: 0
    property bool landscape: false
    property string playerName: ""
    property string avatarSource: ""
    // The match's spirit beside the avatar (landscape); empty without one.
    property string spiritSource: ""
    property bool isDealer: false
    property color dragonColor: Theme.goldMain
    property int activePlayer: -1
    property real spiritTint: 0
    // Driven by the arrival clips: the number that has just changed swells and settles.
    property real scorePop: 1
    property real dragonPop: 1
    property real shrinePop: 1
    // The seat has passed in the last round: a bell by its avatar to the end.
    property bool lastRound: false
    readonly property var seatColors: Theme.seatColors
    readonly property bool active: activePlayer === seat
    readonly property string shrineSource: "image://art/Sprites/Shrines/shrine_" + ["spring", "summer", "autumn", "winter"][seat]
    width: 620
    height: 190

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_dark"
        sourceSize: Qt.size(620, 190)
    }
    Rectangle {
        objectName: "turnEdge"
        anchors.fill: parent
        radius: 24
        color: "transparent"
        border.width: panel.active ? 6 : 2
        border.color: panel.active ? panel.seatColors[panel.seat] : Theme.panelEdge
    }
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.groundDuskViolet
        opacity: panel.spiritTint * 0.4
        visible: opacity > 0
    }
    // The avatar in a ring of the seat's colour; the ring thickens on the seat's turn.
    Rectangle {
        x: 18
        y: 18
        width: 154
        height: 154
        radius: 77
        color: Theme.groundInk
        border.width: panel.active ? 10 : 5
        border.color: panel.seatColors[panel.seat]
        Image {
            objectName: "avatarImage"
            anchors.centerIn: parent
            width: 124
            height: 124
            source: panel.avatarSource
            sourceSize: Qt.size(124, 124)
        }
    }
    // Pinned to the ring's upper left; the bell and the dealer's token take its lower corners.
    Image {
        objectName: "spiritImage"
        x: 2
        y: 2
        width: 56
        height: 56
        visible: panel.spiritSource !== ""
        source: panel.spiritSource
        sourceSize: Qt.size(56, 56)
    }
    // An online seat's time left for its turn, just above the panel.
    Text {
        objectName: "playerClock"
        x: 196
        y: -44
        width: 260
        font.family: Theme.titleFamily
        font.pixelSize: 30
        color: Theme.goldLight
        style: Text.Outline
        styleColor: Theme.groundInkDeep
    }
    Image {
        objectName: "dealerToken"
        x: 132
        y: 120
        width: 56
        height: 56
        visible: panel.isDealer
        source: "image://art/Sprites/Tokens/dealer"
        sourceSize: Qt.size(56, 56)
    }
    Image {
        objectName: "lastRoundMark"
        x: 2
        y: 120
        width: 56
        height: 56
        visible: panel.lastRound
        source: "image://art/Sprites/TurnOrder/last_round"
        sourceSize: Qt.size(56, 56)
    }
    Text {
        objectName: "playerName"
        x: 196
        y: 18
        width: 260
        text: panel.playerName
        textFormat: Text.PlainText
        // A long name, or one with its "(player)" tag, gets smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 26
        elide: Text.ElideRight
        font.family: Theme.textFamily
        font.pixelSize: 40
        font.bold: panel.active
        color: Theme.text
    }
    Row {
        objectName: "scoreDigits"
        x: 460
        y: 14
        scale: panel.scorePop
        Image { objectName: "scoreDigit0"; width: 44; height: 68; sourceSize: Qt.size(44, 68) }
        Image { objectName: "scoreDigit1"; width: 44; height: 68; sourceSize: Qt.size(44, 68) }
        Image { objectName: "scoreDigit2"; width: 44; height: 68; sourceSize: Qt.size(44, 68) }
    }
    Row {
        objectName: "shrineSlots"
        x: 196
        y: 92
        scale: panel.shrinePop
        transformOrigin: Item.Left
        spacing: -8
        Image {
            objectName: "shrineSlot0"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
        Image {
            objectName: "shrineSlot1"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
        Image {
            objectName: "shrineSlot2"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
        Image {
            objectName: "shrineSlot3"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
        Image {
            objectName: "shrineSlot4"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
        Image {
            objectName: "shrineSlot5"
            width: 56
            height: 74
            visible: false
            source: panel.shrineSource
            sourceSize: Qt.size(56, 74)
        }
    }
    Item {
        objectName: "shrineCounterObject"
        x: 470
        y: 100
        width: 80
        height: 70
        visible: false
        Row {
            Image { objectName: "shrineDigit0"; width: 36; height: 56; sourceSize: Qt.size(36, 56) }
            Image { objectName: "shrineDigit1"; width: 36; height: 56; sourceSize: Qt.size(36, 56) }
        }
    }
    Item {
        objectName: "vpCounterDragonObject"
        x: 540
        // An extra-tall screen has room under the panel: there the counter's centre stands 140
        // below the panel's, beside the board's narrow top row.
        y: ScreenShape.extraTall ? (panel.height - height) / 2 + 140 : 96
        width: 76
        height: 80
        visible: false
        scale: panel.dragonPop
        Rectangle {
            objectName: "dragonImage"
            width: 30
            height: 30
            radius: 15
            y: 20
            color: panel.dragonColor
        }
        Row {
            x: 30
            Image { objectName: "dragonDigit0"; width: 22; height: 36; sourceSize: Qt.size(22, 36) }
            Image { objectName: "dragonDigit1"; width: 22; height: 36; sourceSize: Qt.size(22, 36) }
        }
    }
    // Points arriving: the score swells and is redrawn as it peaks.
    Animator {
        objectName: "avatarAnimator"
        target: panel
        controller: AnimatorController {
            id: scoreArrival
            triggers: ["vp_take", "vp_give", "gameOver"]
            initialState: "rest"
            AnimatorState { name: "rest" }
            AnimatorState {
                name: "lastRound"
                clip: PropertyAction { target: scoreArrival.target; property: "lastRound"; value: true }
            }
            AnimatorState {
                name: "arrive"
                clip: SequentialAnimation {
                    NumberAnimation { target: scoreArrival.target; property: "scorePop"; to: 1.3; duration: 140; easing.type: Easing.OutQuad }
                    ScriptAction { script: scoreArrival.fire("FireScoreEvent") }
                    NumberAnimation { target: scoreArrival.target; property: "scorePop"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
            AnimatorTransition { to: "arrive"; trigger: "vp_take"; canReenter: true }
            AnimatorTransition { to: "arrive"; trigger: "vp_give"; canReenter: true }
            // Only from rest: a landing under way draws its number first.
            AnimatorTransition { from: "rest"; to: "lastRound"; trigger: "gameOver" }
            AnimatorTransition { from: "arrive"; to: "rest"; atClipEnd: true }
            AnimatorTransition { from: "lastRound"; to: "rest"; atClipEnd: true }
        }
    }
    // The dragon's points arriving or leaving, redrawn the same way.
    Animator {
        objectName: "dragonAnimator"
        target: panel
        controller: AnimatorController {
            id: dragonArrival
            triggers: ["vp_take", "vp_give"]
            initialState: "rest"
            AnimatorState { name: "rest" }
            AnimatorState {
                name: "arrive"
                clip: SequentialAnimation {
                    NumberAnimation { target: dragonArrival.target; property: "dragonPop"; to: 1.35; duration: 140; easing.type: Easing.OutQuad }
                    ScriptAction { script: dragonArrival.fire("FireDragonEvent") }
                    NumberAnimation { target: dragonArrival.target; property: "dragonPop"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
            AnimatorTransition { to: "arrive"; trigger: "vp_take"; canReenter: true }
            AnimatorTransition { to: "arrive"; trigger: "vp_give"; canReenter: true }
            AnimatorTransition { from: "arrive"; to: "rest"; atClipEnd: true }
        }
    }
    // A shrine joining or leaving the reserve.
    Animator {
        objectName: "shrineAnimator"
        target: panel
        controller: AnimatorController {
            id: shrineArrival
            triggers: ["shrine_take", "shrine_give"]
            initialState: "rest"
            AnimatorState { name: "rest" }
            AnimatorState {
                name: "arrive"
                clip: SequentialAnimation {
                    NumberAnimation { target: shrineArrival.target; property: "shrinePop"; to: 1.12; duration: 140; easing.type: Easing.OutQuad }
                    ScriptAction { script: shrineArrival.fire("FireShrineEvent") }
                    NumberAnimation { target: shrineArrival.target; property: "shrinePop"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
            AnimatorTransition { to: "arrive"; trigger: "shrine_take"; canReenter: true }
            AnimatorTransition { to: "arrive"; trigger: "shrine_give"; canReenter: true }
            AnimatorTransition { from: "arrive"; to: "rest"; atClipEnd: true }
        }
    }
    Animator {
        objectName: "personalColorAnimator"
        target: panel
        controller: AnimatorController {
            id: colour
            ints: ["activePlayer"]
            initialState: "none"
            AnimatorState { name: "none"; clip: ScriptAction { script: colour.target.activePlayer = -1 } }
            AnimatorState { name: "seat0"; clip: ScriptAction { script: colour.target.activePlayer = 0 } }
            AnimatorState { name: "seat1"; clip: ScriptAction { script: colour.target.activePlayer = 1 } }
            AnimatorState { name: "seat2"; clip: ScriptAction { script: colour.target.activePlayer = 2 } }
            AnimatorState { name: "seat3"; clip: ScriptAction { script: colour.target.activePlayer = 3 } }
            AnimatorTransition { to: "none"; ints: ({ activePlayer: -1 }) }
            AnimatorTransition { to: "seat0"; ints: ({ activePlayer: 0 }) }
            AnimatorTransition { to: "seat1"; ints: ({ activePlayer: 1 }) }
            AnimatorTransition { to: "seat2"; ints: ({ activePlayer: 2 }) }
            AnimatorTransition { to: "seat3"; ints: ({ activePlayer: 3 }) }
        }
    }
    Animator {
        objectName: "spiritModeAnimator"
        target: panel
        controller: AnimatorController {
            id: spiritMode
            bools: ["spirit"]
            initialState: "plain"
            AnimatorState {
                name: "plain"
                clip: NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 0; duration: 300 }
            }
            AnimatorState {
                name: "spirit"
                clip: NumberAnimation { target: spiritMode.target; property: "spiritTint"; to: 1; duration: 300 }
            }
            AnimatorTransition { from: "plain"; to: "spirit"; bools: ({ spirit: true }) }
            AnimatorTransition { from: "spirit"; to: "plain"; bools: ({ spirit: false }) }
        }
    }
}
