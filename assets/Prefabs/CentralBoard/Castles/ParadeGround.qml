import QtQuick

// The castle "ParadeGround" (layout 6); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "ParadeGround"
}
