import QtQuick
import QtQuick.Window
import Tav.Services

// The menus' table: one canvas per layout; pages and pop-ups are placed in them by the controller.
Item {
    id: scene
    objectName: "menuScene"
    readonly property bool portrait: !ScreenShape.landscape

    Image {
        anchors.fill: parent
        // Nothing before the scene has its size: a guess would be drawn for nothing.
        source: scene.width <= 0 ? "" : scene.portrait ? "image://art/Sprites/UI/background_portrait" : "image://art/Sprites/UI/background_landscape"
        // The sky is the costliest picture of the menus to draw: it is drawn at the window's
        // pixels, not the layout's, and the splash has it drawn before the menus come.
        // A soft picture: past 1280 pixels on its long side more would not show, only cost.
        sourceSize: Qt.size(Math.min(width, Window.width * Screen.devicePixelRatio, 1280 * width / Math.max(width, height, 1)),
                            Math.min(height, Window.height * Screen.devicePixelRatio, 1280 * height / Math.max(width, height, 1)))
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
