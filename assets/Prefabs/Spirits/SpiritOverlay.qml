import QtQuick
import Tav.Platform
import Tav.Services
import "../../Scenes"

// Where the spirit's widgets stand over the match table: the spirit button, the dragon's button
// beside it, the step panel beside the castle (landscape) or under it (portrait), and the card layer.
Item {
    id: overlay
    objectName: "spiritOverlay"
    anchors.fill: parent
    z: 15
    readonly property bool portrait: !ScreenShape.landscape
    property string buttonIcon: ""
    property bool buttonShown: false
    // The spirit can be called now: the button's ring turns and glows.
    property bool buttonAvailable: false
    property real ringTurn
    property string dragonIcon: ""
    property bool dragonShown: false
    // Portrait: the table's boards page slides over the castle; the button keeps to free table.
    readonly property bool onBoards: portrait && boardsShown >= 0.5
    readonly property real boardsShown: scene ? scene.boardsShown : 0
    // The match scene it stands over; none when it stands elsewhere.
    readonly property Match scene: parent as Match
    // An extra-tall screen puts the seat's dragon counter under its panel, where the spirit button
    // stands on the boards page; the button then stands under the counter.
    readonly property bool belowDragonCounter: onBoards && dragonShown && ScreenShape.extraTall
    // Landscape: on a wide table the castle leaves a column free at its right, where the two buttons
    // stand one over the other; on a squarish one the castle takes that column, so they stand side
    // by side under the picked tiles, just above the action plaques.
    readonly property bool squarish: !portrait && width / height < 1.5
    readonly property real besideCastle: Math.min(width * 0.47, width - 900)
    readonly property real landscapeX: squarish ? width * 0.6 + 40 : besideCastle
    readonly property real landscapeY: squarish ? height * 0.63 - 130 - 8 - 190 : 60

    NumberAnimation on ringTurn {
        from: 0
        to: 360
        duration: 6000
        loops: Animation.Infinite
        running: overlay.buttonAvailable && overlay.buttonShown
    }

    Item {
        objectName: "spiritButtonHolder"
        visible: overlay.buttonShown
        width: 190
        height: 190
        // Portrait: between the picked tiles and the shrine counter under the castle, or beside the
        // board's top on the boards page. Landscape: where landscapeX and landscapeY put it.
        x: overlay.onBoards ? overlay.width - width - 40
                            : overlay.portrait ? (overlay.width - width) / 2 : overlay.landscapeX
        // On the boards page just under the seat's panel (which ends at 535), or under the dragon
        // counter there (which ends at 662), above the board's top right places, whose stacks rise
        // towards it.
        y: overlay.belowDragonCounter ? 675 : overlay.onBoards ? 545 : overlay.portrait ? 1280 : overlay.landscapeY
        Rectangle {
            anchors.centerIn: parent
            width: 188
            height: 188
            radius: 94
            color: "transparent"
            border.width: overlay.buttonAvailable ? 8 : 3
            border.color: overlay.buttonAvailable ? Theme.spiritRing : Theme.spiritRingIdle
            opacity: overlay.buttonAvailable ? 1 : 0.7
            rotation: overlay.ringTurn
            // A notch on the ring shows it turning.
            Rectangle {
                x: parent.width / 2 - 9
                y: -6
                width: 18
                height: 18
                radius: 9
                color: Theme.spiritRing
                visible: overlay.buttonAvailable
            }
        }
        Image {
            anchors.centerIn: parent
            width: 160
            height: 160
            source: spiritTap.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
            sourceSize: Qt.size(160, 160)
        }
        Image {
            objectName: "spiritButtonIcon"
            anchors.centerIn: parent
            width: 124
            height: 124
            source: overlay.buttonIcon
            sourceSize: Qt.size(124, 124)
        }
        TapArea {
            id: spiritTap
            objectName: "spiritPopupButton"
            anchors.fill: parent
        }
    }
    // The dragon's button opens the card of the match's dragon: what it rewards on every board.
    Item {
        objectName: "dragonButtonHolder"
        visible: overlay.dragonShown
        width: 130
        height: 130
        // Portrait, over the castle: beside the shrine and discard slots (two plaques of 150 with 36
        // between, from 120 across and 1500 down), clear of the picked tiles above them.
        x: overlay.onBoards ? overlay.width - 190 - 40 - width - 20
                            : overlay.portrait ? 120 + 2 * 150 + 36 + 30
                            : overlay.squarish ? overlay.landscapeX + 190 + 30
                            : overlay.landscapeX + 30
        y: overlay.onBoards ? 545 + 30 : overlay.portrait ? 1500 + (180 - height) / 2
                            : overlay.squarish ? overlay.landscapeY + 30 : overlay.landscapeY + 190 + 20
        Image {
            anchors.fill: parent
            source: dragonTap.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
            sourceSize: Qt.size(130, 130)
        }
        Image {
            objectName: "dragonButtonIcon"
            anchors.centerIn: parent
            width: 96
            height: 96
            source: overlay.dragonIcon
            sourceSize: Qt.size(96, 96)
        }
        TapArea {
            id: dragonTap
            objectName: "dragonPopupButton"
            anchors.fill: parent
        }
    }
    Item {
        objectName: "centralStepHolder"
        width: 700
        height: 300
        x: Math.min(overlay.besideCastle + 210, overlay.width - width - 30)
        y: 250
    }
    Item {
        objectName: "personalStepHolder"
        width: 700
        height: 300
        x: 30
        y: overlay.height - 330
        // Portrait: narrowed on a slim table to end left of the action plaques and the round
        // buttons in the right corner (340 from the edge).
        scale: overlay.portrait ? Math.min(1, (overlay.width - 30 - 340 - 24) / width) : 1
        transformOrigin: Item.BottomLeft
    }
    Item {
        objectName: "popupLayer"
        anchors.fill: parent
    }
}
