import QtQuick

// The menus' table: one canvas per layout; pages and pop-ups are placed in them by the controller.
Item {
    id: scene
    objectName: "menuScene"
    readonly property bool portrait: height >= width

    Image {
        anchors.fill: parent
        source: scene.portrait ? "image://art/Sprites/UI/background_portrait" : "image://art/Sprites/UI/background_landscape"
        sourceSize: Qt.size(width, height)
    }
    Item {
        objectName: "defaultCanvas"
        property string menuId: "DefaultCanvas"
        anchors.fill: parent
        Item {
            objectName: "pageRoot"
            property string menuId: "PageRoot"
            anchors.fill: parent
        }
    }
    Item {
        objectName: "landscapeCanvas"
        property string menuId: "DefaultCanvas"
        property bool landscapeCopy: true
        anchors.fill: parent
        Item {
            objectName: "landscapePageRoot"
            property string menuId: "PageRoot"
            property bool landscapeCopy: true
            anchors.fill: parent
        }
    }
}
