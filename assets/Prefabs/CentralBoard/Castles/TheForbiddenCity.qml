import QtQuick

// The castle "TheForbiddenCity" (layout 11); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheForbiddenCity"
}
