import QtQuick
import QtQuick.Controls.Basic
import Tav.Services
import Tav.DevTools as DevTools
import "../Prefabs/Developer"

// The developer bench: the computer personality's sliders on one side, the series and their
// figures on the other (stacked in portrait).
Rectangle {
    id: scene
    objectName: "developerScene"
    readonly property bool portrait: !ScreenShape.landscape
    // Set by the scene's set-up.
    property DevTools.DeveloperBench bench: null
    property DevTools.DebugBoard board: null
    // 0 the bench, 1 the debug board.
    property int tab: 0
    readonly property int margin: portrait ? 24 : 32

    color: Theme.devGround

    Text {
        id: title
        x: scene.margin
        y: scene.margin
        text: Localization.text("DEV_TITLE")
        color: Theme.goldLight
        font.family: Theme.titleFamily
        font.pixelSize: 44
    }
    // Beside the title in landscape, beneath it in portrait.
    Row {
        id: tabs
        x: scene.portrait ? scene.margin : title.x + title.width + scene.margin
        y: scene.portrait ? title.y + title.height + 12 : title.y + (title.height - height) / 2
        spacing: 12
        Repeater {
            model: ["DEV_TAB_BENCH", "DEV_TAB_BOARD"]
            BenchButton {
                required property string modelData
                required property int index
                objectName: index === 0 ? "tabBench" : "tabBoard"
                width: scene.portrait ? (scene.width - 2 * scene.margin - 12) / 2 : 240
                implicitHeight: 60
                fontSize: 24
                textKey: modelData
                marked: scene.tab === index
                onClicked: scene.tab = index
            }
        }
    }
    BenchButton {
        objectName: "developerBack"
        anchors.right: parent.right
        anchors.rightMargin: scene.margin
        anchors.verticalCenter: title.verticalCenter
        width: 180
        textKey: "DEV_BACK"
        onClicked: if (scene.bench) scene.bench.quit()
    }

    DebugBoard {
        objectName: "debugBoardPanel"
        anchors.fill: content
        visible: scene.tab === 1
        board: scene.board
    }

    Item {
        id: content
        visible: scene.tab === 0
        anchors.fill: parent
        anchors.margins: scene.margin
        anchors.topMargin: scene.portrait ? tabs.y + tabs.height + 20 : title.y + title.height + 20

        // The sliders.
        Rectangle {
            id: tuningPanel
            width: scene.portrait ? content.width : content.width * 0.56
            height: scene.portrait ? content.height * 0.62 : content.height
            radius: 16
            color: Theme.devPanel

            Text {
                id: tuningTitle
                x: 20
                y: 14
                text: Localization.text("DEV_TUNING")
                color: Theme.goldLight
                font.family: Theme.titleFamily
                font.pixelSize: 30
            }
            ListView {
                id: sliders
                objectName: "tuningSliders"
                anchors.fill: parent
                anchors.margins: 20
                anchors.topMargin: tuningTitle.y + tuningTitle.height + 10
                anchors.bottomMargin: tuningButtons.height + 34
                clip: true
                model: scene.bench ? scene.bench.sliderNames : []
                delegate: TuningSlider {
                    id: tuning
                    required property string modelData
                    required property int index
                    width: sliders.width
                    name: tuning.modelData
                    from: scene.bench.sliderFrom(tuning.index)
                    to: scene.bench.sliderTo(tuning.index)
                    stepSize: scene.bench.sliderStep(tuning.index)
                    value: scene.bench.values[tuning.index]
                    valueText: scene.bench.label(scene.bench.values[tuning.index])
                    onMoved: (v) => scene.bench.setSlider(tuning.index, v)
                }
                ScrollBar.vertical: ScrollBar {}
            }
            Row {
                id: tuningButtons
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                BenchButton {
                    objectName: "tuningSave"
                    width: (tuningPanel.width - 60) / 2
                    textKey: "DEV_SAVE"
                    onClicked: scene.bench.save()
                }
                BenchButton {
                    objectName: "tuningDefault"
                    width: (tuningPanel.width - 60) / 2
                    textKey: "DEV_DEFAULT"
                    onClicked: scene.bench.restoreDefault()
                }
            }
        }

        // The series and their figures.
        Rectangle {
            id: seriesPanel
            x: scene.portrait ? 0 : tuningPanel.width + scene.margin
            y: scene.portrait ? tuningPanel.height + scene.margin : 0
            width: scene.portrait ? content.width : content.width - tuningPanel.width - scene.margin
            height: scene.portrait ? content.height - tuningPanel.height - scene.margin : content.height
            radius: 16
            color: Theme.devPanel

            Column {
                id: seriesButtons
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 14
                BenchButton {
                    objectName: "runSeries"
                    width: parent.width
                    textKey: "DEV_SERIES"
                    enabled: scene.bench && !scene.bench.running
                    onClicked: scene.bench.runSeries(100)
                }
                Row {
                    width: parent.width
                    spacing: 14
                    BenchButton {
                        objectName: "watchMatch"
                        width: (parent.width - 28) * 0.4
                        textKey: "DEV_WATCH"
                        onClicked: scene.bench.watchMatch()
                    }
                    BenchButton {
                        objectName: "watchPace"
                        width: (parent.width - 28) * 0.4
                        textKey: "DEV_PACE_" + (scene.bench ? scene.bench.pace : 1)
                        onClicked: scene.bench.cyclePace()
                    }
                    BenchButton {
                        objectName: "watchNext"
                        width: (parent.width - 28) * 0.2
                        textKey: "DEV_NEXT"
                        onClicked: scene.bench.next()
                    }
                }
                Text {
                    objectName: "watchStatus"
                    width: parent.width
                    visible: text.length > 0
                    text: scene.bench ? scene.bench.watchText : ""
                    color: Theme.devLight
                    font.family: Theme.titleFamily
                    font.pixelSize: 22
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                }
                BenchButton {
                    objectName: "writeLogs"
                    width: parent.width
                    textKey: "DEV_LOGS"
                    onClicked: scene.bench.writeLogFiles()
                }
                Text {
                    objectName: "benchStatus"
                    width: parent.width
                    text: scene.bench ? scene.bench.status : ""
                    color: Theme.devBright
                    font.family: Theme.titleFamily
                    font.pixelSize: 22
                    wrapMode: Text.Wrap
                }
                Text {
                    text: Localization.text("DEV_RESULTS")
                    color: Theme.goldLight
                    font.family: Theme.titleFamily
                    font.pixelSize: 28
                }
            }
            Flickable {
                anchors.fill: parent
                anchors.margins: 20
                anchors.topMargin: seriesButtons.y + seriesButtons.height + 10
                clip: true
                contentHeight: report.height
                Text {
                    id: report
                    objectName: "seriesReport"
                    width: parent.width
                    text: scene.bench && scene.bench.report.length > 0 ? scene.bench.report
                                                                        : Localization.text("DEV_NO_SERIES")
                    color: Theme.devLight
                    font.family: Theme.monoFamily
                    font.pixelSize: 18
                    wrapMode: Text.Wrap
                }
                ScrollBar.vertical: ScrollBar {}
            }
        }
    }
}
