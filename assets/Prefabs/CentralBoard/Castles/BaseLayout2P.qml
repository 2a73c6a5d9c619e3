import QtQuick

// The castle "BaseLayout2P" (layout 12); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "BaseLayout2P"
}
