import QtQuick

// The castle "BaseLayout4P" (layout 14); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "BaseLayout4P"
}
