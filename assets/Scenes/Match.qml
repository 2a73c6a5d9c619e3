import QtQuick
import Tav.Platform

// The match table at dusk: the castle fills the upper part in portrait and the left part in
// landscape; the picked tiles and the shrine counter wait beside it.
Item {
    id: scene
    objectName: "matchScene"
    readonly property bool portrait: height >= width

    Image {
        anchors.fill: parent
        source: scene.portrait ? "image://art/Sprites/UI/table_portrait" : "image://art/Sprites/UI/table_landscape"
        sourceSize: Qt.size(width, height)
        fillMode: Image.Stretch
    }

    Item {
        objectName: "castleHolder"
        x: scene.portrait ? 24 : 70
        y: scene.portrait ? 300 : 70
        width: scene.portrait ? scene.width - 48 : scene.width * 0.62
        height: scene.portrait ? 940 : scene.height - 140
    }

    // Picked tiles: two slots, large enough to read their faces at a glance.
    Row {
        objectName: "pickedRow"
        spacing: 30
        x: scene.portrait ? 110 : scene.width * 0.62 + 160
        y: scene.portrait ? 1290 : 360
        Item { objectName: "pickedSlot0"; width: 100; height: 132; scale: 1.3 }
        Item { objectName: "pickedSlot1"; width: 100; height: 132; scale: 1.3 }
    }

    Item {
        id: shrineCounter
        objectName: "shrineCounter"
        x: scene.portrait ? scene.width - 330 : scene.width * 0.62 + 160
        y: scene.portrait ? 1270 : 620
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
        x: scene.portrait ? 120 : scene.width * 0.62 + 130
        y: scene.portrait ? 1500 : 860
        width: 600
        height: 180
    }
}
