import QtQuick
import Tav.Platform
import Tav.DevTools as DevTools
import Tav.Services

// One entry of a debug grid: a labelled button in its floor's colour, or an empty place that
// shows a ring while it is selected. A marked label also rings its cell, so a mark never rests
// on its colour alone.
Item {
    id: cell
    required property bool button
    required property string label
    required property color floorColor
    required property color labelColor
    required property bool imageShown
    required property string cellName
    required property int sendX
    required property int sendY
    required property int sendZ
    required property int column
    required property int row
    property real size: 30
    // Where a click goes: the board's input.
    property DevTools.SimulatorInteractionManager input: null
    readonly property bool marked: !Qt.colorEqual(labelColor, "black")

    objectName: cellName
    x: column * size
    y: row * size
    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        visible: cell.button
        color: Qt.tint(cell.floorColor, Qt.alpha(Theme.devBright, 89 / 255))
        border.width: cell.marked ? 3 : 1
        border.color: cell.marked ? cell.labelColor : Theme.groundInkDeep
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        visible: !cell.button
        color: "transparent"
        border.width: cell.imageShown ? 3 : 1
        border.color: cell.imageShown ? Theme.devImageRing : Qt.alpha(Theme.devLight, 0.2)
    }
    Text {
        anchors.centerIn: parent
        visible: cell.button
        text: cell.label
        color: cell.labelColor
        style: cell.marked ? Text.Outline : Text.Normal
        styleColor: Theme.groundInkDeep
        font.family: Theme.textFamily
        font.bold: true
        font.pixelSize: Math.round(cell.size * 0.42)
    }
    TapArea {
        anchors.fill: parent
        visible: cell.button
        onTapped: if (cell.input) cell.input.sendIndex(cell.sendX, cell.sendY, cell.sendZ)
    }
}
