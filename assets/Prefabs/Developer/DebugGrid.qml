import QtQuick
import Tav.DevTools as DevTools
import Tav.Services

// One floor of the castle or of a seat's board, drawn from its list of entries.
Item {
    id: grid
    property DevTools.DebugCellModel model: null
    property DevTools.SimulatorInteractionManager input: null
    property int columns: 6
    property int rows: 6
    property real cellSize: 30
    // Names a seat's entries for tests and debugging: "Seat 1 Tile [2, 3, 0]", "Seat 1 ToPlace [...]".
    property string namePrefix: ""

    width: columns * cellSize
    height: rows * cellSize

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 4
        color: Theme.devInk
    }
    Repeater {
        model: grid.model
        delegate: DebugCell {
            size: grid.cellSize
            input: grid.input
            objectName: grid.namePrefix.length === 0 ? cellName
                        : grid.namePrefix + " " + (cellName.length > 0 ? cellName
                                                   : "Tile [" + sendX + ", " + sendY + ", " + (sendZ - 1) + "]")
        }
    }
}
