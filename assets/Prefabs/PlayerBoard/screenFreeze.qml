import QtQuick

// The screen as it stood when another seat ended its turn, held while the views change behind it.
Image {
    objectName: "screenFreeze"
    anchors.fill: parent
    cache: false
    smooth: true
}
