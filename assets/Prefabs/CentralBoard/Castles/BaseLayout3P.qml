import QtQuick

// The castle "BaseLayout3P" (layout 13); its plinth and size come from the art manifest.
CastleBoard {
    objectName: "BaseLayout3P"
}
