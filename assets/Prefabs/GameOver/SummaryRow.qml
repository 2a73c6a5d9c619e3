import QtQuick
import Tav.Platform
import Tav.Services

// One seat on the game-over summary: avatar, plain-text name, the running total, and three lines
// of scoring elements that fill in as the row counts.
Item {
    id: row
    property int seat: 0
    property string playerName: ""
    property string avatarSource: ""
    property int total: 0
    property bool totalShown: false
    property real won: 0
    property bool tappable: false
    readonly property var seatColors: Theme.seatColors
    // Grows when a seat's sets take more than one line.
    property real baseHeight: 300
    height: Math.max(baseHeight, lines.y + lines.height + 16)

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.width: 2 + 6 * row.won
        border.color: row.won > 0 ? Theme.cardGold : Theme.panelEdge
    }
    // The seat's colour hangs from the row's top edge, like a banner.
    Rectangle {
        objectName: "drape"
        x: 26
        y: 0
        width: 150
        height: 22
        radius: 6
        color: row.seatColors[row.seat]
    }
    // The avatar and the name keep inside the row's lowest height: a low landscape row has a
    // smaller avatar.
    Rectangle {
        id: avatarRing
        x: 26 + (150 - width) / 2
        y: 34
        width: Math.min(150, row.baseHeight - 104)
        height: width
        radius: width / 2
        color: Theme.groundInk
        border.width: 7
        border.color: row.seatColors[row.seat]
        Image {
            objectName: "avatar"
            anchors.centerIn: parent
            width: parent.width - 30
            height: width
            source: row.avatarSource
            sourceSize: Qt.size(width, height)
        }
    }
    // A long name, such as a computer's with its strength, takes a second line and a smaller size
    // before it is cut.
    Text {
        objectName: "playerName"
        x: 10
        y: avatarRing.y + avatarRing.height + 6
        width: 182
        height: row.baseHeight - y - 14
        horizontalAlignment: Text.AlignHCenter
        text: row.playerName
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        lineHeight: 0.95
        font.family: Theme.textFamily
        font.pixelSize: 34
        font.bold: true
        color: Theme.text
    }
    // The total, and under it the winner's mark, in the column the scoring lines leave free.
    Text {
        id: totalScore
        objectName: "totalScore"
        visible: row.totalShown
        anchors.right: parent.right
        anchors.rightMargin: 28
        y: 24
        text: row.total
        font.family: Theme.titleFamily
        font.pixelSize: 92
        font.bold: true
        color: Theme.cardGold
    }
    Text {
        objectName: "winnerMark"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: totalScore.y + totalScore.height - 4
        width: 126
        horizontalAlignment: Text.AlignRight
        opacity: row.won
        LocalizedLabel.key: "ENDGAME_ROW_WINNER"
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        font.family: Theme.titleFamily
        font.pixelSize: 32
        font.italic: true
        color: Theme.cardGold
    }
    // A wide row puts its three lines side by side; a narrow one stacks them.
    Grid {
        id: lines
        readonly property bool wide: row.width > 1200
        x: 210
        y: wide ? (row.baseHeight - 78) / 2 : 22
        width: row.width - 210 - 150
        columns: wide ? 3 : 1
        columnSpacing: 30
        rowSpacing: 8
        // Shares by what a line commonly holds: three sets and the discards, four shrines, or two
        // tokens with the dragon, each with its subtotal; a line that holds more wraps and pushes
        // its subtotal under its items.
        Flow { objectName: "setsLine"; width: lines.wide ? (lines.width - 60) * 0.36 : lines.width; spacing: 4 }
        Flow { objectName: "shrinesLine"; width: lines.wide ? (lines.width - 60) * 0.27 : lines.width; spacing: 4 }
        Flow { objectName: "otherLine"; width: lines.wide ? (lines.width - 60) * 0.37 : lines.width; spacing: 4 }
    }
    TapArea {
        objectName: "rowButton"
        anchors.fill: parent
        interactable: row.tappable
    }

    Animator {
        objectName: "slotAnima"
        target: row
        controller: AnimatorController {
            id: crown
            triggers: ["winLocal"]
            initialState: "idle"
            AnimatorState { name: "idle" }
            AnimatorState {
                name: "won"
                clip: SequentialAnimation {
                    NumberAnimation { target: crown.target; property: "won"; to: 1; duration: 500; easing.type: Easing.OutBack }
                }
            }
            AnimatorTransition { from: "idle"; to: "won"; trigger: "winLocal" }
        }
    }
}
