import QtQuick

// The castle "ThePillarsOfCreations" (layout 3); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "ThePillarsOfCreations"
}
