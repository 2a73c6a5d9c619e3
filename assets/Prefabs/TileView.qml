import QtQuick
import Tav.Platform

// What a tile and a shrine share on a tile's footprint: ground shadow, bevelled body tinted by
// its floor's shading, contact shadows, and the frames that say selected, refused or hinted
// without relying on colour alone. Each brings its own face, drawn over the body and under the
// contact shadows.
Item {
    id: tile
    width: 100
    height: 132
    visible: active
    transformOrigin: Item.Center

    default property alias face: faceLayers.data
    // Drawn on the consolidation badge's picture.
    property alias consolidationDigits: badge.data

    property bool active: true
    property string faceSource: ""
    property string spiritFaceSource: ""
    property bool faceShown: true
    property bool faceDown: false
    // Off for a shrine, which stands on the footprint without the tile's body.
    property bool bodyShown: true
    property string bodySprite: "Sprites/Tiles/body"
    property string shadeFrom: "image://art/Sprites/Tiles/body"
    property string shadeTo: "image://art/Sprites/Tiles/body"
    property real shadeBlend: 0
    property bool placeTarget: false
    property string normalPressed: "Sprites/Tiles/body_pressed"
    property string selectedPressed: "Sprites/Tiles/body_confirm"
    property string pressedSprite: normalPressed
    // Driven by the animator's clips.
    property real lift: 0
    property real selectGlow: 0
    property real refuseGlow: 0
    property real spiritDim: 1
    property bool spiritFace: false
    // A tile turning over: 1 shows the side it had, 0.5 is edge-on, 0 the side it has now.
    property real turn: 0
    property string turningFace: ""

    Image {
        objectName: "groundShadow"
        anchors.fill: parent
        source: "image://art/Sprites/Tiles/shadow_ground"
        sourceSize: Qt.size(100, 132)
    }

    Item {
        id: body
        objectName: "canvasGroup"
        width: parent.width
        height: parent.height
        y: -tile.lift
        transform: Scale {
            origin.x: body.width / 2
            xScale: Math.abs(Math.cos(tile.turn * Math.PI))
        }

        Item {
            anchors.fill: parent
            opacity: tile.spiritDim

            Image {
                objectName: "normalTargetGraphic"
                anchors.fill: parent
                visible: tile.bodyShown && !tile.placeTarget
                source: tile.shadeFrom
                sourceSize: Qt.size(100, 132)
            }
            Image {
                anchors.fill: parent
                visible: tile.bodyShown && !tile.placeTarget && tile.shadeBlend > 0
                opacity: tile.shadeBlend
                source: tile.shadeTo
                sourceSize: Qt.size(100, 132)
            }
            Image {
                objectName: "placeTargetGraphic"
                anchors.fill: parent
                visible: tile.placeTarget
                source: "image://art/Sprites/Tiles/body_place"
                sourceSize: Qt.size(100, 132)
            }
            Item {
                id: faceLayers
                anchors.fill: parent
            }
            Image {
                objectName: "upperShadow"
                anchors.fill: parent
                visible: false
                source: "image://art/Sprites/Tiles/shadow_upper"
                sourceSize: Qt.size(100, 132)
            }
            Image {
                objectName: "bothShadow"
                anchors.fill: parent
                visible: false
                source: "image://art/Sprites/Tiles/shadow_both"
                sourceSize: Qt.size(100, 132)
            }
            Image {
                objectName: "righterShadow"
                anchors.fill: parent
                visible: false
                source: "image://art/Sprites/Tiles/shadow_righter"
                sourceSize: Qt.size(100, 132)
            }
            Image {
                objectName: "bothShadow2"
                anchors.fill: parent
                visible: false
                source: "image://art/Sprites/Tiles/shadow_both2"
                sourceSize: Qt.size(100, 132)
            }
        }

        Image {
            anchors.fill: parent
            visible: button.pressed
            source: "image://art/" + tile.pressedSprite
            sourceSize: Qt.size(100, 132)
        }
        // Selected: a gold frame and a lift, so the state reads without its colour.
        Image {
            objectName: "selectFrame"
            anchors.fill: parent
            visible: opacity > 0
            opacity: tile.selectGlow
            source: "image://art/Sprites/Tiles/select"
            sourceSize: Qt.size(100, 132)
        }
        // Refused: a struck-through red veil.
        Image {
            objectName: "refuseFrame"
            anchors.fill: parent
            visible: opacity > 0
            opacity: tile.refuseGlow
            source: "image://art/Sprites/Tiles/refuse"
            sourceSize: Qt.size(100, 132)
        }
        Image {
            objectName: "greenVImage"
            x: 52
            y: 4
            width: 32
            height: 32
            visible: false
            source: "image://art/Sprites/Tiles/check"
            sourceSize: Qt.size(32, 32)
        }
        Image {
            id: badge
            objectName: "consolidationScoreParent"
            x: 18
            y: 70
            width: 50
            height: 34
            visible: false
            source: "image://art/Sprites/Tiles/consolidation_badge"
            sourceSize: Qt.size(50, 34)
        }
    }

    // The face is the finger target; the sides belong to the neighbours.
    TapArea {
        id: button
        objectName: "button"
        x: 3
        y: 3
        width: 80
        height: 106
    }

    Animator {
        objectName: "animator"
        target: tile
        // Most tiles never animate: their clips are made when first asked for.
        deferred: true
        controllerPath: "AnimatorControllers/tile"
    }
}
