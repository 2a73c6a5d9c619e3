import QtQuick
import Tav.Platform
import Tav.Services
import "../Prefabs/boards_avatars"

// The match table at dusk: the castle fills the upper part in portrait and the left part in
// landscape; the picked tiles and the shrine counter wait beside it.
Item {
    id: scene
    objectName: "matchScene"
    readonly property bool portrait: !ScreenShape.landscape
    // A landscape screen nearer 4:3 than 16:9 gives the castle more height and the boards less.
    readonly property bool squarish: !portrait && width / height < 1.5
    // Landscape: the band above the boards that the castle shares with the picks and the plaques.
    readonly property real band: height * (squarish ? 0.63 : 0.56)

    Image {
        anchors.fill: parent
        source: scene.portrait ? "image://art/Sprites/UI/table_portrait" : "image://art/Sprites/UI/table_landscape"
        sourceSize: Qt.size(width, height)
        fillMode: Image.Stretch
    }
    // The table's quiet life, behind everything in play.
    Item {
        objectName: "ambienceHolder"
        anchors.fill: parent
    }

    property real boardsShown: 0
    property bool canPass: false
    property bool canQuitConsolidation: false
    property bool canCancelDiscard: false
    property bool canGoToMove: false
    property bool discardMode: false
    property bool summonShown: false
    property int summonTokensLeft: 0
    property int seatCount: 2
    // The way back from the boards is offered a moment after they show.
    property bool backToCastleOffered: false

    Item {
        id: castleScreen
        objectName: "castleScreen"
        width: scene.width
        height: scene.height
        x: scene.portrait ? -scene.boardsShown * scene.width : 0
        visible: !scene.portrait || scene.boardsShown < 1

    // The turn order: the seats' avatars on a ring above the castle, the seat to move in front.
    TurnOrderStrip {
        objectName: "turnOrder"
        visible: scene.portrait
        x: 0
        y: 20
        width: scene.width
        height: 280
        SplinePath {
            objectName: "turnOrderPath"
            anchors.fill: parent
            closed: true
            points: [Qt.point(540, 170), Qt.point(820, 150), Qt.point(960, 122), Qt.point(820, 100),
                Qt.point(540, 94), Qt.point(260, 100), Qt.point(120, 122), Qt.point(260, 150)]
        }
        Item { objectName: "turnOrderAnchor0" }
        Item { objectName: "turnOrderAnchor1" }
        Item { objectName: "turnOrderAnchor2" }
        Item { objectName: "turnOrderAnchor3" }
        Animator {
            objectName: "turnOrderCentralAnimator"
            controllerPath: "AnimatorControllers/avatars_2_central"
        }
    }

    Item {
        objectName: "castleHolder"
        x: scene.portrait ? 24 : 40
        y: scene.portrait ? 300 : 30
        width: scene.portrait ? scene.width - 48 : scene.width * (scene.squarish ? 0.58 : 0.56)
        height: scene.portrait ? 940 : scene.height * (scene.squarish ? 0.6 : 0.53)
        // The zoom toward a selected tile scales about the finger's point. An extra-tall screen
        // is narrow for its height: the castle draws closer by less there.
        property QtObject zoomScale: castleZoom
        property real zoomFactor: ScreenShape.extraTall ? 0.88 : 1
        transform: Scale { id: castleZoom; xScale: 1; yScale: 1 }
    }

    // Picked tiles: two slots, large enough to read their faces at a glance.
    Row {
        objectName: "pickedRow"
        spacing: 30
        x: scene.portrait ? 110 : scene.width * 0.6 + 40
        y: scene.portrait ? 1290 : scene.band * 0.08 + 24
        // Larger in landscape, where the band beside the castle has the room.
        Item { objectName: "pickedSlot0"; width: 100; height: 132; scale: scene.portrait ? 1.3 : 1.5 }
        Item { objectName: "pickedSlot1"; width: 100; height: 132; scale: scene.portrait ? 1.3 : 1.5 }
    }

    Item {
        id: shrineCounter
        objectName: "shrineCounter"
        x: scene.portrait ? scene.width - 330 : scene.width * 0.6 + 360
        y: scene.portrait ? 1270 : scene.band * 0.08 + 10
        width: 260
        height: 170
        property int activePlayer: -1
        Image {
            width: 130
            height: 172
            source: parent.activePlayer >= 0 ? "image://art/Sprites/Shrines/shrine_" + ["spring", "summer", "autumn", "winter"][parent.activePlayer] : "image://art/Sprites/Shrines/shrine"
            sourceSize: Qt.size(130, 172)
        }
        Row {
            x: 140
            y: 40
            Image { objectName: "shrineDigit0"; width: 58; height: 90; sourceSize: Qt.size(58, 90) }
            Image { objectName: "shrineDigit1"; width: 58; height: 90; sourceSize: Qt.size(58, 90) }
        }
        Animator {
            objectName: "animator"
            target: shrineCounter
            controller: AnimatorController {
                id: counter
                ints: ["activePlayer"]
                initialState: "idle"
                AnimatorState { name: "idle" }
                AnimatorState { name: "seat0"; clip: ScriptAction { script: counter.target.activePlayer = 0 } }
                AnimatorState { name: "seat1"; clip: ScriptAction { script: counter.target.activePlayer = 1 } }
                AnimatorState { name: "seat2"; clip: ScriptAction { script: counter.target.activePlayer = 2 } }
                AnimatorState { name: "seat3"; clip: ScriptAction { script: counter.target.activePlayer = 3 } }
                AnimatorTransition { to: "seat0"; ints: ({ activePlayer: 0 }) }
                AnimatorTransition { to: "seat1"; ints: ({ activePlayer: 1 }) }
                AnimatorTransition { to: "seat2"; ints: ({ activePlayer: 2 }) }
                AnimatorTransition { to: "seat3"; ints: ({ activePlayer: 3 }) }
            }
        }
    }

    Item {
        objectName: "additionalsHolder"
        x: scene.portrait ? 120 : scene.width * 0.6 + 20
        y: scene.portrait ? 1500 : scene.band * 0.44
        width: 600
        height: 180
        scale: scene.portrait ? 1 : 1.15
        transformOrigin: Item.TopLeft
    }
    }

    // Portrait: one seat's board at a time, paged by swipes; the dots say which and whose turn.
    Item {
        id: boardsScreen
        objectName: "boardsScreen"
        visible: scene.portrait && scene.boardsShown > 0
        width: scene.width
        height: scene.height
        x: (1 - scene.boardsShown) * scene.width
        clip: true

        Item {
            id: strip
            objectName: "boardStrip"
            property real page: 0
            width: scene.width
            height: scene.height
            // One page a seat, side by side; the strip slides the page of the seat shown.
            Repeater {
                model: 4
                Item {
                    id: seatPage
                    required property int index
                    x: (index - strip.page) * scene.width
                    width: scene.width
                    height: scene.height
                    Item {
                        objectName: "portraitPanelParent" + seatPage.index
                        width: 620
                        height: 190
                        scale: 1.5
                        transformOrigin: Item.Top
                        x: (scene.width - width) / 2
                        y: 250
                    }
                    Item {
                        objectName: "portraitBoardParent" + seatPage.index
                        width: 633
                        height: 795
                        scale: Math.min((scene.width - 60) / 633, 1.3)
                        transformOrigin: Item.Top
                        x: (scene.width - width) / 2
                        y: 560
                    }
                }
            }
            Animator {
                objectName: "boardStripAnimator"
                target: strip
                // Swapped for the seat count's controller when the boards are built.
                controllerPath: "AnimatorControllers/playersCastles_rotate_2"
            }
        }
        // The tiles waiting to be placed, under the board they go on.
        Row {
            objectName: "portraitToPlace"
            spacing: 40
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1610
            Item { objectName: "portraitToPlace0"; width: 100; height: 132 }
            Item { objectName: "portraitToPlace1"; width: 100; height: 132 }
        }
        Row {
            id: dots
            objectName: "dots"
            property real page: 0
            spacing: 40
            anchors.horizontalCenter: parent.horizontalCenter
            y: scene.height - 170
            Rectangle {
                objectName: "dot0"
                width: 36
                height: 36
                radius: 18
                color: Theme.dotIdle
                border.width: Math.round(dots.page) === 0 ? 6 : 2
                border.color: Theme.goldMain
            }
            Rectangle {
                objectName: "dot1"
                width: 36
                height: 36
                radius: 18
                color: Theme.dotIdle
                border.width: Math.round(dots.page) === 1 ? 6 : 2
                border.color: Theme.goldMain
            }
            Rectangle {
                objectName: "dot2"
                width: 36
                height: 36
                radius: 18
                color: Theme.dotIdle
                border.width: Math.round(dots.page) === 2 ? 6 : 2
                border.color: Theme.goldMain
            }
            Rectangle {
                objectName: "dot3"
                width: 36
                height: 36
                radius: 18
                color: Theme.dotIdle
                border.width: Math.round(dots.page) === 3 ? 6 : 2
                border.color: Theme.goldMain
            }
            Animator {
                objectName: "dotAnimator"
                target: dots
                controllerPath: "AnimatorControllers/dots_2"
            }
        }
    }

    Row {
        objectName: "landscapeToPlace"
        visible: !scene.portrait
        spacing: 40
        x: scene.width * 0.6 + 60
        // Where the side slots stand: they are off while tiles wait to be placed.
        y: scene.band * 0.47
        Item { objectName: "landscapeToPlace0"; width: 100; height: 132; scale: 1.2 }
        Item { objectName: "landscapeToPlace1"; width: 100; height: 132; scale: 1.2 }
    }

    // Landscape: every seat's board side by side under the castle, each under its panel.
    Item {
        id: landscapeBoards
        objectName: "landscapeBoards"
        readonly property real cellWidth: width / Math.max(scene.seatCount, 1)
        visible: !scene.portrait
        x: 0
        y: scene.band
        width: scene.width
        height: scene.height - y
        // One column a seat; the columns past the seat count stand off screen to the right.
        Repeater {
            model: 4
            Item {
                id: seatColumn
                required property int index
                x: index * landscapeBoards.cellWidth
                width: landscapeBoards.cellWidth
                height: landscapeBoards.height
                Item {
                    objectName: "landscapePanelParent" + seatColumn.index
                    width: 620
                    height: 190
                    scale: Math.min((landscapeBoards.cellWidth - 40) / 620, 0.8)
                    transformOrigin: Item.Top
                    x: (landscapeBoards.cellWidth - width) / 2
                    y: 0
                }
                Item {
                    objectName: "landscapeBoardParent" + seatColumn.index
                    width: 633
                    height: 795
                    scale: Math.min((landscapeBoards.cellWidth - 40) / 633, (landscapeBoards.height - 170) / 795)
                    transformOrigin: Item.Top
                    x: (landscapeBoards.cellWidth - width) / 2
                    y: 160
                }
            }
        }
    }

    // The local seat's turn ends, or its consolidation, on a finger-sized plaque with its word.
    component ActionPlaque: Item {
        id: plaque
        property string textKey
        property string tapName
        width: 300
        height: 120
        Image {
            anchors.fill: parent
            source: tap.pressed ? "image://art/Sprites/UI/button_primary_pressed" : "image://art/Sprites/UI/button_primary"
            sourceSize: Qt.size(300, 120)
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 30
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            font.pixelSize: 40
            font.family: Theme.textFamily
            font.bold: true
            color: Theme.groundInk
            text: Localization.text(plaque.textKey)
        }
        TapArea {
            id: tap
            objectName: plaque.tapName
            anchors.fill: parent
        }
    }
    // Portrait: the round options and games-list buttons stand in the bottom right corner, 40
    // above the foot and 120 high; what stands over them keeps this far from the foot.
    readonly property real roundButtonsTop: 40 + 120 + 24
    // A column at the foot of the castle in portrait, growing upwards from above the round buttons;
    // in landscape a row at the foot of the band, clear of the boards and their panels.
    Grid {
        objectName: "actionButtons"
        columns: scene.portrait ? 1 : 5
        spacing: 24
        layoutDirection: scene.portrait ? Qt.LeftToRight : Qt.RightToLeft
        // Landscape: left of the dragon, which hangs at the right edge 152 wide.
        x: scene.portrait ? scene.width - 340 : scene.width - 170 - width
        y: scene.portrait ? scene.height - scene.roundButtonsTop - height : scene.band - 130
        // Once only the castle's ground floor is left a turn may take a dragon token instead of
        // tiles: the summon plaque stands here.
        Item {
            objectName: "summonHolder"
            visible: scene.summonShown
            width: 300
            height: 120
        }
        ActionPlaque { visible: scene.canPass; textKey: "MATCH_PASS"; tapName: "passButton" }
        ActionPlaque { visible: scene.canQuitConsolidation; textKey: "MATCH_DONE"; tapName: "doneButton" }
        ActionPlaque { visible: scene.discardMode; enabled: scene.canCancelDiscard; opacity: enabled ? 1 : 0.5; textKey: "MATCH_CANCEL_PAYMENT"; tapName: "cancelDiscardButton" }
        // Portrait: from the castle to the seat's own board, when its move waits there.
        ActionPlaque { visible: scene.portrait && scene.canGoToMove; textKey: "MATCH_GO_TO_MOVE"; tapName: "goToMoveButton" }
    }

    // Portrait: from a seat's board back to the castle, in the bottom left corner, level with the
    // round buttons and clear of the dots between them.
    ActionPlaque {
        visible: scene.portrait && scene.boardsShown > 0.5 && scene.backToCastleOffered
        x: 40
        y: scene.height - 40 - height
        textKey: "MATCH_TO_CASTLE"
        tapName: "castleButton"
    }

    Animator {
        objectName: "switchAnimator"
        target: scene
        controller: AnimatorController {
            id: switcher
            bools: ["playerBoard", "spirit"]
            triggers: ["next"]
            initialState: "castle"
            AnimatorState {
                name: "castle"
                clip: NumberAnimation { target: switcher.target; property: "boardsShown"; to: 0; duration: 420; easing.type: Easing.InOutCubic }
            }
            AnimatorState {
                name: "boards"
                clip: NumberAnimation { target: switcher.target; property: "boardsShown"; to: 1; duration: 420; easing.type: Easing.InOutCubic }
            }
            AnimatorState { name: "spiritDiscard" }
            AnimatorTransition { from: "castle"; to: "boards"; bools: ({ playerBoard: true }) }
            AnimatorTransition { from: "boards"; to: "castle"; bools: ({ playerBoard: false }) }
            AnimatorTransition { from: "boards"; to: "spiritDiscard"; bools: ({ spirit: true }) }
            AnimatorTransition { from: "spiritDiscard"; to: "boards"; bools: ({ spirit: false }) }
            AnimatorTransition { from: "spiritDiscard"; to: "boards"; trigger: "next" }
        }
    }
}
