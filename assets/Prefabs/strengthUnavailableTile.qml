import QtQuick

// A place that cannot take back the tile just lifted from it: struck through, never tappable.
Item {
    objectName: "strengthUnavailableTile"
    property bool active: true
    visible: active
    width: 100
    height: 132
    Image {
        anchors.fill: parent
        source: "image://art/Sprites/Tiles/strength_unavailable"
        sourceSize: Qt.size(100, 132)
    }
}
