import QtQuick

// The castle "TheBarracks" (layout 2); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheBarracks"
}
