import QtQuick
import Tav.Platform
import Tav.Services

// One seat in the turn order: its avatar in a ring of its colour with the match's spirit pinned to
// it, its plain-text name, its score and, on the seat that dealt, the dealer token. The front seat
// is larger and its ring thicker.
// Another seat's set, shrines and dragon token are told in a balloon over its name; the dragon's
// points taken from it show on a pearl by its ring; a bell marks a pass in the last round.
Item {
    id: slot
    objectName: "avatarSlot"
    property int seat: 0
    property string playerName: ""
    property string avatarSource: ""
    // The match's spirit, on every seat alike; empty without one.
    property string spiritSource: ""
    property bool isDealer: false
    property bool spiritOn: false
    // 1 set, 2 shrine, 3 dragon token, 4 two shrines: which notice the balloon shows.
    property int balloonKind: 1
    property real balloonShown: 0
    property real scorePulse: 0
    property real dragonNotice: 0
    property bool lastRound: false
    property string tokenSource: "image://art/Sprites/Tokens/countdown"
    property string pearlSource: "image://art/Sprites/TurnOrder/vp_badge"
    readonly property var seasons: ["spring", "summer", "autumn", "winter"]
    readonly property var seatColors: Theme.seatColors
    // The strip it stands in; while the strip shows the boards, the avatars stand side by side
    // around the shown seat's, which is in front and whole, the others smaller and dimmed.
    property TurnOrderStrip strip: null
    property bool boolSelect: false
    property bool boolInOut: false
    readonly property bool inBoardMode: strip !== null && strip.boardMode
    readonly property real stripOffset: {
        if (!inBoardMode)
            return 0;
        const n = strip.seatCount;
        let d = seat - strip.shownSeat;
        if (d > n / 2)
            d -= n;
        else if (d < -n / 2)
            d += n;
        return d;
    }
    readonly property real stripDistance: Math.min(1, Math.abs(stripOffset))
    width: 220
    height: 250
    // Apart by a ring's width, closer when the farthest seat would leave the strip.
    readonly property real stripSpacing: inBoardMode ? Math.min(250, (strip.width / 2 - 130) / Math.max(1, Math.floor(strip.seatCount / 2))) : 0
    x: -width / 2 + stripOffset * stripSpacing
    y: -height / 2
    scale: 1 - 0.3 * stripDistance
    // An avatar leaves while another is chosen, and comes back for the strip.
    opacity: boolInOut ? 0 : 1 - 0.45 * stripDistance
    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

    Rectangle {
        id: ring
        x: 30
        y: 0
        width: 160
        height: 160
        radius: 80
        color: Theme.groundInk
        border.width: 8
        border.color: slot.seatColors[slot.seat]
        Image {
            objectName: "avatarImage"
            anchors.centerIn: parent
            width: 130
            height: 130
            source: slot.avatarSource
            sourceSize: Qt.size(130, 130)
        }
        // A spirit in use: a violet halo round the seat's ring.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -12
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: Theme.spiritHalo
            opacity: slot.spiritOn ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
        // Where the dragon's badge lands when it gives this seat points.
        Item {
            objectName: "victoryPointPosition"
            anchors.centerIn: parent
            width: 1
            height: 1
        }
    }
    // The match's spirit pinned to the ring's upper left, clear of the clock above and the dragon's
    // pearl on the right.
    Image {
        objectName: "spiritImage"
        x: 12
        y: 0
        width: 60
        height: 60
        visible: slot.spiritSource !== ""
        source: slot.spiritSource
        sourceSize: Qt.size(60, 60)
    }
    // Portrait: a tap on the avatar shows this seat's board.
    TapArea {
        objectName: "switchBoardButton"
        x: ring.x
        y: ring.y
        width: ring.width
        height: ring.height
    }
    Image {
        objectName: "dealerToken"
        x: 150
        y: 112
        width: 52
        height: 52
        visible: slot.isDealer
        source: "image://art/Sprites/Tokens/dealer"
        sourceSize: Qt.size(52, 52)
    }
    Text {
        objectName: "playerName"
        y: 166
        width: slot.width
        horizontalAlignment: Text.AlignHCenter
        text: slot.playerName
        textFormat: Text.PlainText
        // A long name, or one with its "(player)" tag, gets smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        elide: Text.ElideRight
        font.family: Theme.textFamily
        font.pixelSize: 34
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.groundInkDeep
    }
    Image {
        objectName: "lastRoundMark"
        x: 18
        y: 112
        width: 52
        height: 52
        visible: slot.lastRound
        source: "image://art/Sprites/TurnOrder/last_round"
        sourceSize: Qt.size(52, 52)
    }
    Row {
        x: (slot.width - width) / 2
        y: 206
        scale: 1 + 0.35 * slot.scorePulse
        Image { objectName: "scoreDigit0"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
        Image { objectName: "scoreDigit1"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
        Image { objectName: "scoreDigit2"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
    }
    Text {
        objectName: "playerClock"
        x: 0
        y: -36
        width: slot.width
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.titleFamily
        font.pixelSize: 28
        color: Theme.goldLight
    }
    // The dragon takes points from this seat: how many, on a pearl of its colour.
    Item {
        x: 150
        y: -20
        width: 84
        height: 84
        visible: slot.dragonNotice > 0
        opacity: slot.dragonNotice
        scale: 0.5 + 0.5 * slot.dragonNotice
        Image {
            objectName: "dragonVpImage"
            anchors.fill: parent
            source: slot.pearlSource
            sourceSize: Qt.size(84, 84)
        }
        Row {
            anchors.centerIn: parent
            Image { objectName: "dragonVpScore0"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
            Image { objectName: "dragonVpScore1"; width: 28; height: 44; sourceSize: Qt.size(28, 44) }
        }
    }
    // Another seat's move told over its name: a set and its points, a shrine and its level, a token.
    Item {
        objectName: "notificationBalloon"
        x: 10
        y: 124
        width: 200
        height: 150
        visible: slot.balloonShown > 0
        opacity: Math.min(1, slot.balloonShown)
        scale: 0.4 + 0.6 * slot.balloonShown
        transformOrigin: Item.Top
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/TurnOrder/balloon"
            sourceSize: Qt.size(200, 150)
        }
        Row {
            x: (parent.width - width) / 2
            y: 46
            spacing: 6
            Image {
                width: 86
                height: 86
                visible: slot.balloonKind === 1
                source: "image://art/Sprites/TurnOrder/set"
                sourceSize: Qt.size(86, 86)
            }
            Row {
                visible: slot.balloonKind === 1
                y: 16
                Image { objectName: "consolidateBaloonDigit0"; width: 36; height: 56; sourceSize: Qt.size(36, 56) }
                Image { objectName: "consolidateBaloonDigit1"; width: 36; height: 56; sourceSize: Qt.size(36, 56) }
            }
            Image {
                width: 66
                height: 86
                visible: slot.balloonKind === 2 || slot.balloonKind === 4
                source: "image://art/Sprites/Shrines/shrine_" + slot.seasons[slot.seat]
                sourceSize: Qt.size(66, 86)
            }
            Image {
                width: 66
                height: 86
                visible: slot.balloonKind === 4
                source: "image://art/Sprites/Shrines/shrine_" + slot.seasons[slot.seat]
                sourceSize: Qt.size(66, 86)
            }
            Image {
                objectName: "shrineBaloonScore"
                visible: slot.balloonKind === 2
                y: 16
                width: 36
                height: 56
                sourceSize: Qt.size(36, 56)
            }
            Image {
                visible: slot.balloonKind === 3
                width: 86
                height: 86
                source: slot.tokenSource
                sourceSize: Qt.size(86, 86)
            }
        }
    }
    Animator {
        objectName: "animator"
        target: slot
    }
}
