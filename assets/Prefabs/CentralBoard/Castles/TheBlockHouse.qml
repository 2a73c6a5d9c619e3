import QtQuick

// The castle "TheBlockHouse" (layout 5); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "TheBlockHouse"
}
