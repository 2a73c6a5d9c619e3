import QtQuick
import Tav.Platform

// A seat's board: the diamond of 24 places on its season's hill, the layer its stacks stand in,
// and a blocker that swallows taps while the board is not the one to play on.
Item {
    id: board
    objectName: "playerCastle"
    property int seat: 0
    width: 633
    height: 795

    Image {
        objectName: "boardImage"
        anchors.fill: parent
        source: "image://art/Sprites/PlayerBoards/board_" + ["spring", "summer", "autumn", "winter"][board.seat]
        sourceSize: Qt.size(633, 795)
    }
    Item {
        objectName: "tiles"
        anchors.fill: parent
    }
    InputBlocker {
        objectName: "playerBoardBlocker"
        anchors.fill: parent
        visible: false
    }
}
