import QtQuick

// The castle "MonasteryOfTheAbyss" (layout 9); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "MonasteryOfTheAbyss"
}
