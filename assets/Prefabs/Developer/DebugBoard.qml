import QtQuick
import QtQuick.Controls.Basic
import Tav.Platform
import Tav.Services
import Tav.DevTools as DevTools

// The debug board: the castle's three floors and every seat's six, the tiles in hand, the
// buttons of the moves that are not a position, and the match in numbers. Drawn on one design
// canvas that scales to the space it is given and scrolls when it must stay legible.
Item {
    id: root
    objectName: "debugBoardView"
    property DevTools.DebugBoard board: null
    readonly property DevTools.SimulatorGraphicManager view: board ? board.view : null
    readonly property DevTools.SimulatorInteractionManager input: board ? board.input : null
    readonly property DevTools.DebugTextPanels panels: view ? view.panels : null
    readonly property bool portrait: height > width
    readonly property real castleCell: 30
    readonly property real seatCell: 22
    // Below this the labels stop being readable; the canvas scrolls instead. Portrait's single
    // column is narrower, so its castle still fits a phone's width.
    readonly property real minimumScale: portrait ? 0.6 : 0.72
    readonly property real fit: Math.min(width / canvas.width, height / canvas.height)
    readonly property real shown: Math.min(1.35, Math.max(minimumScale, fit))

    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: canvas.width * root.shown
        contentHeight: canvas.height * root.shown
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Grid {
            id: canvas
            objectName: "debugCanvas"
            columns: root.portrait ? 1 : 2
            spacing: 28
            scale: root.shown
            transformOrigin: Item.TopLeft

            // The castle, the hand, the move buttons and the counters.
            Column {
                id: left
                spacing: 18

                Row {
                    id: buttonsRow
                    spacing: 14
                    BenchButton {
                        objectName: "debugNewMatch"
                        width: 250
                        implicitHeight: 60
                        textKey: "DEV_NEW_MATCH"
                        onClicked: root.board.newMatch()
                    }
                    BenchButton {
                        objectName: "debugSpirit"
                        width: 330
                        implicitHeight: 60
                        textKey: "DEV_SPIRIT"
                        suffix: root.board ? root.board.spiritName : ""
                        onClicked: root.board.cycleSpirit()
                    }
                    BenchButton {
                        objectName: "debugOpponent"
                        width: 330
                        implicitHeight: 60
                        textKey: root.board && root.board.computerOpponent ? "DEV_SEAT1_COMPUTER" : "DEV_SEAT1_CLICKS"
                        onClicked: root.board.toggleOpponent()
                    }
                }
                Text {
                    objectName: "debugStatus"
                    // Before a deal the castle row is empty: the line takes the buttons' width.
                    width: Math.max(castleRow.width, buttonsRow.width)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: root.board && root.board.running ? root.board.status : Localization.text("DEV_NO_MATCH")
                    color: Theme.devLight
                    font.family: Theme.textFamily
                    font.pixelSize: 22
                    elide: Text.ElideRight
                }
                Item {
                    width: castleRow.width
                    height: castleRow.height
                    Row {
                        id: castleRow
                        spacing: 20
                        Repeater {
                            model: 3
                            Column {
                                id: floorColumn
                                required property int index
                                spacing: 6
                                Text {
                                    text: Localization.text("DEV_FLOOR") + " " + floorColumn.index
                                    color: Theme.goldLight
                                    font.family: Theme.titleFamily
                                    font.pixelSize: 22
                                }
                                DebugGrid {
                                    model: root.view ? root.view.castleFloor(floorColumn.index) : null
                                    input: root.input
                                    columns: root.view ? root.view.castleSizeX : 10
                                    rows: root.view ? root.view.castleSizeY : 10
                                    cellSize: root.castleCell
                                }
                            }
                        }
                    }
                    // The castle takes clicks only when the next move belongs there.
                    TapArea {
                        objectName: "castleBlocker"
                        anchors.fill: parent
                        visible: root.input ? root.input.castleBlocked : true
                        interactable: false
                        Rectangle {
                            anchors.fill: parent
                            color: Qt.alpha(Theme.devGround, 0.4)
                        }
                    }
                }
                Row {
                    spacing: 26
                    Column {
                        spacing: 6
                        Text {
                            text: Localization.text("DEV_IN_HAND")
                            color: Theme.goldLight
                            font.family: Theme.titleFamily
                            font.pixelSize: 22
                        }
                        Row {
                            objectName: "debugStrip"
                            spacing: 10
                            Repeater {
                                model: root.view ? root.view.strip : null
                                delegate: Rectangle {
                                    required property bool button
                                    required property string label
                                    required property color labelColor
                                    objectName: "stripSlot"
                                    width: 170
                                    height: 44
                                    radius: 6
                                    color: button ? Theme.devLight : Qt.alpha(Theme.devLight, 20 / 255)
                                    border.width: Qt.colorEqual(labelColor, "black") ? 1 : 3
                                    border.color: Qt.colorEqual(labelColor, "black") ? Qt.alpha(Theme.devLight, 0.4) : labelColor
                                    Text {
                                        anchors.centerIn: parent
                                        text: parent.label
                                        color: Qt.colorEqual(parent.labelColor, "black") ? Theme.devInk : Theme.devMarkText
                                        font.family: Theme.textFamily
                                        font.bold: true
                                        font.pixelSize: 20
                                    }
                                }
                            }
                        }
                    }
                    Grid {
                        columns: 2
                        rowSpacing: 4
                        columnSpacing: 14
                        Text { text: Localization.text("DEV_SHRINES_LEFT"); color: Theme.goldLight; font.family: Theme.textFamily; font.pixelSize: 20 }
                        Text {
                            objectName: "shrineQuantity"
                            text: root.panels ? root.panels.shrineQuantity : ""
                            color: Theme.devBright; font.family: Theme.textFamily; font.pixelSize: 22
                        }
                        Text { text: Localization.text("DEV_TOKENS_LEFT"); color: Theme.goldLight; font.family: Theme.textFamily; font.pixelSize: 20 }
                        Text {
                            objectName: "countdownQuantity"
                            text: root.panels ? root.panels.countdownQuantity : ""
                            color: Theme.devBright; font.family: Theme.textFamily; font.pixelSize: 22
                        }
                    }
                }
                // The moves that are not a position, and the three modes with their lamps.
                Grid {
                    columns: 4
                    spacing: 10
                    Repeater {
                        model: [
                            { name: "debugDiscardMode", key: "DEV_BTN_DISCARD_MODE", lamp: "tileDiscarding" },
                            { name: "debugStepMode", key: "DEV_BTN_STEP_MODE", lamp: "spiritStep" },
                            { name: "debugStepOneMode", key: "DEV_BTN_STEP_ONE", lamp: "spiritStepParameterOne" },
                            { name: "debugShrinePick", key: "DEV_BTN_SHRINE_PICK", lamp: "" },
                            { name: "debugDiscardPick", key: "DEV_BTN_DISCARD_PICK", lamp: "" },
                            { name: "debugQuit", key: "DEV_BTN_QUIT", lamp: "" },
                            { name: "debugSummon", key: "DEV_BTN_SUMMON", lamp: "" },
                            { name: "debugStepTwo", key: "DEV_BTN_STEP_TWO", lamp: "" },
                            { name: "debugCloseSpirit", key: "DEV_BTN_CLOSE_SPIRIT", lamp: "" },
                            { name: "debugPayShrine", key: "DEV_BTN_PAY_SHRINE", lamp: "" },
                            { name: "debugPass", key: "DEV_BTN_PASS", lamp: "" }
                        ]
                        delegate: BenchButton {
                            id: move
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            width: 228
                            implicitHeight: 56
                            fontSize: 20
                            textKey: modelData.key
                            enabled: root.input !== null && root.board.running
                            // A pending pick shows on its button.
                            marked: root.input !== null
                                    && ((index === 3 && !Qt.colorEqual(root.input.shrinePickColor, "black"))
                                        || (index === 4 && !Qt.colorEqual(root.input.discardPickColor, "black")))
                            textColor: marked ? Theme.devMarked : Theme.devButtonText
                            lamp: modelData.lamp.length === 0 ? -1 : root.input && root.input[modelData.lamp] ? 1 : 0
                            onClicked: {
                                const input = root.input;
                                switch (index) {
                                case 0: input.activateSpiritWithTile(); break;
                                case 1: input.activateSpiritStep(); break;
                                case 2: input.activateSpiritStepOne(); break;
                                case 3: input.shrinePick(); break;
                                case 4: input.discardPick(); break;
                                case 5: input.quitConsolidation(); break;
                                case 6: input.summonDragon(); break;
                                case 7: input.spiritStepTwo(); break;
                                case 8: input.spiritManualClosure(); break;
                                case 9: input.activateSpiritWithShrine(); break;
                                case 10: input.passTurn(); break;
                                }
                            }
                        }
                    }
                }
                Text {
                    text: Localization.text("DEV_POSSIBLE")
                    color: Theme.goldLight
                    font.family: Theme.titleFamily
                    font.pixelSize: 22
                }
                Text {
                    objectName: "possibleActions"
                    width: castleRow.width
                    text: root.panels ? root.panels.possibleActions : ""
                    color: Theme.devLight
                    font.family: Theme.monoFamily
                    font.pixelSize: 18
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }

            // Every seat's board, then its counters and score parts.
            Column {
                spacing: 14
                Repeater {
                    model: root.view ? root.view.seatCount : 0
                    Rectangle {
                        id: seatFrame
                        required property int index
                        objectName: "seatBoard" + index
                        readonly property bool active: root.panels ? Qt.colorEqual(root.panels.seatColors[index], "lime") : false
                        width: seatFloors.width + 24
                        height: seatFloors.y + seatFloors.height + 12
                        radius: 10
                        color: Theme.devPanel
                        border.width: active ? 4 : 1
                        border.color: active ? Theme.devActive : Theme.devPanelEdge
                        Text {
                            id: seatCaption
                            x: 12
                            y: 8
                            text: Localization.text("DEV_SEAT") + " " + seatFrame.index
                                  + "    " + Localization.text("DEV_SCORE") + " "
                                  + (root.panels ? root.panels.playerScores[seatFrame.index] : "")
                                  + "    " + Localization.text("DEV_SHRINES") + " "
                                  + (root.panels ? root.panels.playerShrines[seatFrame.index] : "")
                                  + (seatFrame.active ? "    \u25B6 " + Localization.text("DEV_TO_PLAY") : "")
                            color: seatFrame.active ? Theme.devActiveText : Theme.devLight
                            font.family: Theme.textFamily
                            font.bold: seatFrame.active
                            font.pixelSize: 20
                        }
                        // A computer seat's word on its last search.
                        Text {
                            id: seatThought
                            objectName: "seatStatus" + seatFrame.index
                            x: 12
                            y: seatCaption.y + seatCaption.height + 2
                            width: seatFloors.width
                            visible: text.length > 0
                            height: visible ? 22 : 0
                            text: root.board ? root.board.seatStatus[seatFrame.index] : ""
                            color: Theme.devNote
                            font.family: Theme.monoFamily
                            font.pixelSize: 16
                            elide: Text.ElideRight
                        }
                        Row {
                            id: seatFloors
                            x: 12
                            y: seatThought.y + seatThought.height + 6
                            spacing: 10
                            Repeater {
                                model: 6
                                DebugGrid {
                                    required property int index
                                    model: root.view ? root.view.seatFloor(seatFrame.index, index) : null
                                    input: root.input
                                    cellSize: root.seatCell
                                    namePrefix: "Seat " + seatFrame.index
                                }
                            }
                        }
                        // Clicks reach only the board the next move belongs on.
                        TapArea {
                            objectName: "seatBlocker" + seatFrame.index
                            anchors.fill: seatFloors
                            visible: root.input ? root.input.boardBlocked[seatFrame.index] : true
                            interactable: false
                            Rectangle {
                                anchors.fill: parent
                                color: Qt.alpha(Theme.devGround, 0.4)
                            }
                        }
                    }
                }
                Row {
                    spacing: 30
                    DebugTable {
                        objectName: "statisticsTable"
                        captionKeys: ["DEV_STAT_TAKEN", "DEV_STAT_PLACED", "DEV_STAT_FIRST", "DEV_STAT_PAIR",
                                      "DEV_STAT_DISCARD", "DEV_STAT_SHRINE", "DEV_STAT_TOKEN", "DEV_STAT_SETS",
                                      "DEV_STAT_SUIT_SETS", "DEV_STAT_SPECIAL_SETS", "DEV_STAT_DRAGON_SETS",
                                      "DEV_STAT_SIZES"]
                        rowsOfSeats: root.panels ? root.panels.statistics : []
                        seats: root.view ? root.view.seatCount : 0
                    }
                    DebugTable {
                        objectName: "scoreTable"
                        captionKeys: ["DEV_PTS_DISCARD", "DEV_PTS_DRAGON_SETS", "DEV_PTS_TOKENS", "DEV_PTS_DRAGON",
                                      "DEV_PTS_SETS", "DEV_PTS_SHRINES", "DEV_PTS_TOTAL"]
                        rowsOfSeats: root.panels ? root.panels.scores : []
                        seats: root.view ? root.view.seatCount : 0
                    }
                }
            }
        }

    }
}
