import QtQuick

// The castle "TheGatesOfDestiny" (layout 10); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheGatesOfDestiny"
}
