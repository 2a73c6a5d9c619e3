import QtQuick

// The castle "TheFourSeasons" (layout 0); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheFourSeasons"
}
