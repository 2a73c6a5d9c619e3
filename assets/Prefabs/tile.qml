import QtQuick

// One tile: its face, or its back, on the body that every tile view shares, and the two digits
// of its consolidation badge.
TileView {
    id: tile
    objectName: "tile"

    consolidationDigits: Row {
        anchors.centerIn: parent
        Image { objectName: "consolidationDigit0"; width: 18; height: 28; sourceSize: Qt.size(18, 28) }
        Image { objectName: "consolidationDigit1"; width: 18; height: 28; sourceSize: Qt.size(18, 28) }
    }

    Image {
        objectName: "icon"
        anchors.fill: parent
        visible: tile.faceShown && !tile.spiritFace && source != ""
        source: tile.turn > 0.5 && tile.turningFace !== "" ? tile.turningFace : tile.faceSource
        sourceSize: Qt.size(100, 132)
    }
    Image {
        objectName: "spiritIcon"
        anchors.fill: parent
        visible: tile.faceShown && tile.spiritFace && source != ""
        source: tile.spiritFaceSource
        sourceSize: Qt.size(100, 132)
    }
}
