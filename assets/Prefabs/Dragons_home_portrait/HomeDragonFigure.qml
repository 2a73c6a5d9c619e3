import QtQuick

// A dragon's bust on the home page, drawn to fill its slot: standing in portrait, lying in
// landscape.
Image {
    id: figure
    required property string dragonName
    property bool lying: false
    readonly property real aspect: lying ? 480 / 300 : 300 / 400
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width, parent.height * aspect) : 0
    height: width / aspect
    source: "image://art/Sprites/Dragons/" + dragonName + (lying ? "_home_l" : "_home")
    sourceSize: Qt.size(width, height)
}
