pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// One game in a list, saved here or online, in the menus or over a match: its castle, its seats
// with the marker of the seat to move, the powers in play, the ranked badge of an online game and
// when a saved game was last played. Names from other players are shown as plain text.
TapArea {
    id: row
    // A row's fields: see GameRowSettings and the row builders beside it.
    property var game: ({})
    readonly property var seats: game.seats ? game.seats : []
    readonly property bool compact: width < 1200
    // Tall enough for its seats and note, its powers, and its castle within the gold edge.
    height: Math.max(60 + seatGrid.height + (note.visible ? note.height + 10 : 0), powers.height + 44,
                     castle.height + 36)
    onTapped: Sound.playOneShot("ButtonTap")

    Image {
        anchors.fill: parent
        source: "image://art/Sprites/UI/panel_row"
        sourceSize: Qt.size(width, height)
        opacity: row.pressed ? 0.8 : 1
    }
    Image {
        id: castle
        objectName: "rowCastle"
        // Clear of the row's gold edge, which stretches with the row.
        x: row.width * 12 / 320 + 16
        anchors.verticalCenter: parent.verticalCenter
        width: row.compact ? 120 : 140
        height: width
        fillMode: Image.PreserveAspectFit
        source: row.game.castle ? row.game.castle : ""
        sourceSize: Qt.size(width, height)
    }
    Grid {
        id: seatGrid
        x: castle.x + castle.width + 24
        y: 30
        width: powers.x - x - 20
        // On a phone each seat takes a line, on a wide screen two share one, so that names have room.
        columns: row.compact ? 1 : 2
        columnSpacing: 16
        rowSpacing: 10
        Repeater {
            model: row.seats
            Item {
                id: seat
                objectName: "rowSeat"
                required property var modelData
                width: (seatGrid.width - (seatGrid.columns - 1) * seatGrid.columnSpacing) / seatGrid.columns
                height: 76
                Rectangle {
                    // The seat to move: a gold ring, a bold name and the words beside it.
                    objectName: "rowTurn"
                    visible: seat.modelData.turn
                    x: -4
                    y: 2
                    width: 72
                    height: 72
                    radius: 36
                    color: "transparent"
                    border.color: Theme.goldLight
                    border.width: 5
                }
                Image {
                    x: 2
                    y: 8
                    width: 60
                    height: 60
                    source: seat.modelData.avatar
                    sourceSize: Qt.size(width, height)
                }
                Column {
                    x: 76
                    width: seat.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: seat.modelData.nameKey ? Localization.text(seat.modelData.name) : seat.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: seat.modelData.me ? Theme.goldLight : Theme.text
                        font.family: Theme.textFamily
                        font.weight: seat.modelData.turn ? Font.Bold : Font.Normal
                        font.italic: seat.modelData.nameKey === true
                        font.pixelSize: 36
                    }
                    Text {
                        visible: seat.modelData.turn
                        width: parent.width
                        LocalizedLabel.key: "ONLINE_ROW_TURN"
                        elide: Text.ElideRight
                        color: Theme.goldLight
                        font.family: Theme.textFamily
                        font.pixelSize: 26
                    }
                }
            }
        }
    }
    Text {
        id: note
        visible: row.game.date ? true : false
        x: seatGrid.x
        y: seatGrid.y + seatGrid.height + 10
        width: seatGrid.width
        LocalizedLabel.key: "OFFLINE_ROW_TURN"
        LocalizedLabel.arguments: row.game.date ? [row.game.date] : []
        color: Theme.text
        font.family: Theme.textFamily
        font.pixelSize: 32
        wrapMode: Text.WordWrap
    }
    Column {
        id: powers
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Image {
                objectName: "rowDragon"
                visible: source != ""
                width: 74
                height: 74
                source: row.game.dragon ? row.game.dragon : ""
                sourceSize: Qt.size(width, height)
            }
            Rectangle {
                visible: row.game.divider === true
                width: 3
                height: 60
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.paperEdge
            }
            Image {
                objectName: "rowSpirit"
                visible: source != ""
                width: 74
                height: 74
                source: row.game.spirit ? row.game.spirit : ""
                sourceSize: Qt.size(width, height)
            }
        }
        Rectangle {
            objectName: "rankedBadge"
            visible: row.game.ranked === true
            anchors.horizontalCenter: parent.horizontalCenter
            width: rankedText.implicitWidth + 30
            height: 44
            radius: 22
            color: Theme.groundTeal
            border.color: Theme.goldLight
            border.width: 2
            Text {
                id: rankedText
                anchors.centerIn: parent
                LocalizedLabel.key: "ONLINE_ROW_RANKED"
                color: Theme.goldLight
                font.family: Theme.titleFamily
                font.weight: Font.DemiBold
                font.pixelSize: 28
            }
        }
    }
}
