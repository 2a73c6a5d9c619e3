import QtQuick
import Tav.Platform
import Tav.Services

// The home page: the logo and the ways into the game.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    anchors.fill: parent

    // One of the dragons keeps the title company: beside it in portrait, beneath it in landscape.
    Item {
        objectName: "homeDragonSlot"
        // The bust's lower edge is never seen: in portrait its tail goes behind the first button,
        // in landscape it rises from below the screen's edge.
        x: page.portrait ? buttons.x + buttons.width * (1 + buttons.scale) / 2 - width / 2 - 70
                         : logo.x + (logo.width - width) / 2
        y: page.portrait ? buttons.y + 30 - height : Math.max(logo.y + logo.height - 10, page.height - height)
        width: page.portrait ? 300 : 576
        height: page.portrait ? 400 : 360
        Component.onCompleted: if (page.controller) page.controller.place(this)
    }
    Image {
        id: logo
        x: page.portrait ? (page.width - width) / 2 : page.width * 0.06
        y: page.portrait ? 120 : (page.height - height) / 2 - 60
        width: page.portrait ? 760 : 880
        height: width * 300 / 520
        source: "image://art/Sprites/UI/logo"
        sourceSize: Qt.size(width, height)
    }
    Column {
        id: buttons
        objectName: "mainButtons"
        property string menuId: "MainButtons"
        width: page.portrait ? 760 : 900
        spacing: page.portrait ? 34 : 30
        x: page.portrait ? (page.width - width) / 2 : page.width - width - 140
        y: page.portrait ? logo.y + logo.height + 90 : (page.height - height) / 2
        // A screen too short for the whole column shrinks it to fit: in portrait (9:16 and wider)
        // from its top, under the logo; in landscape about its centre.
        transformOrigin: page.portrait ? Item.Top : Item.Center
        scale: Math.min(1, (page.portrait ? page.height - y - 40 : page.height - 60) / Math.max(height, 1))
    }
}
