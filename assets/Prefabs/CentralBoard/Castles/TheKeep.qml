import QtQuick

// The castle "TheKeep" (layout 7); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheKeep"
}
