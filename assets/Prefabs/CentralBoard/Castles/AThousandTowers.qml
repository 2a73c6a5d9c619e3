import QtQuick

// The castle "AThousandTowers" (layout 1); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "AThousandTowers"
}
