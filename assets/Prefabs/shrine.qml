import QtQuick

// One shrine: a small roofed building in its seat's colours on a tile's footprint, with drapes
// whose length shows the floor it stands on, so the same owners place it like a tile. It stands
// on the footprint without the tile's body.
TileView {
    id: tile
    objectName: "shrine"
    bodyShown: false

    property int seat: -1

    Image {
        objectName: "drapeBack1"
        anchors.fill: parent
        sourceSize: Qt.size(100, 132)
    }
    Image {
        objectName: "drapeBack"
        anchors.fill: parent
        sourceSize: Qt.size(100, 132)
    }
    Image {
        objectName: "icon"
        anchors.fill: parent
        source: tile.seat >= 0 ? "image://art/Sprites/Shrines/shrine_" + ["spring", "summer", "autumn", "winter"][tile.seat] : "image://art/Sprites/Shrines/shrine"
        sourceSize: Qt.size(100, 132)
    }
    Image {
        objectName: "drapeFront"
        width: 100
        height: 132
        sourceSize: Qt.size(100, 132)
    }
    // Longer drapes once the shrine stands high: their length tells its score.
    Item {
        objectName: "drapeParentObject"
        anchors.fill: parent
        visible: false
        Image { objectName: "drapeBack1Alternate"; anchors.fill: parent; visible: !tile.spiritFace; sourceSize: Qt.size(100, 132) }
        Image { objectName: "drapeBackAlternate"; anchors.fill: parent; visible: !tile.spiritFace; sourceSize: Qt.size(100, 132) }
        Image { objectName: "drapeFrontAlternate"; width: 100; height: 0; visible: !tile.spiritFace; fillMode: Image.Stretch; sourceSize: Qt.size(100, 132) }
        Image { objectName: "drapeBack1AlternateSpirit"; anchors.fill: parent; visible: tile.spiritFace; sourceSize: Qt.size(100, 132) }
        Image { objectName: "drapeBackAlternateSpirit"; anchors.fill: parent; visible: tile.spiritFace; sourceSize: Qt.size(100, 132) }
        Image { objectName: "drapeFrontAlternateSpirit"; width: 100; height: 0; visible: tile.spiritFace; fillMode: Image.Stretch; sourceSize: Qt.size(100, 132) }
    }
    Image {
        objectName: "shrineScore"
        x: 27
        y: 74
        width: 28
        height: 44
        sourceSize: Qt.size(28, 44)
    }
}
