import QtQuick

// The castle "TheDragonHead" (layout 8); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheDragonHead"
}
