import QtQuick
import QtQuick.Window
import Tav.Platform
import Tav.Services

// The first thing a player sees: the table at dusk, the logo rising, a tap to go on.
Item {
    id: splash
    objectName: "splashScene"
    readonly property bool portrait: !ScreenShape.landscape
    property bool skipSplashScreen: false
    property bool loading: true

    Image {
        anchors.fill: parent
        source: splash.portrait ? "image://art/Sprites/UI/splash_portrait" : "image://art/Sprites/UI/splash_landscape"
        sourceSize: Qt.size(width, height)
    }
    // The menus' sky is slow to draw: it is drawn on a worker while the splash plays, and the
    // menus find it ready, as the same picture at the same size, when they come.
    Image {
        objectName: "menuSkyAhead"
        anchors.fill: parent
        visible: false
        asynchronous: true
        // Nothing before the scene has its size: a guess would be drawn for nothing.
        source: splash.width <= 0 ? "" : splash.portrait ? "image://art/Sprites/UI/background_portrait" : "image://art/Sprites/UI/background_landscape"
        // A soft picture: past 1280 pixels on its long side more would not show, only cost.
        sourceSize: Qt.size(Math.min(width, Window.width * Screen.devicePixelRatio, 1280 * width / Math.max(width, height, 1)),
                            Math.min(height, Window.height * Screen.devicePixelRatio, 1280 * height / Math.max(width, height, 1)))
    }
    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.portrait ? parent.height * 0.2 : parent.height * 0.1
        width: splash.portrait ? 820 : 900
        height: width * 300 / 520
        source: "image://art/Sprites/UI/logo"
        sourceSize: Qt.size(width, height)
        NumberAnimation on opacity { from: 0; to: 1; duration: 1200; easing.type: Easing.OutCubic }
        // It rises by an offset, so its place follows the scene's size however early that comes.
        transform: Translate {
            NumberAnimation on y { from: 60; to: 0; duration: 1400; easing.type: Easing.OutCubic }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: splash.portrait ? 200 : 140
        text: "\u2022  \u2022  \u2022"
        color: Theme.goldLight
        font.family: Theme.titleFamily
        font.pixelSize: 64
        SequentialAnimation on opacity {
            loops: 4
            NumberAnimation { to: 0.25; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.8; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    TapArea {
        objectName: "splashTap"
        anchors.fill: parent
    }
}
