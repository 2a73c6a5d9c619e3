import QtQuick

// The castle "TheFortress" (layout 4); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheFortress"
}
