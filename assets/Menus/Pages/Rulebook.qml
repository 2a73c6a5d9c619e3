pragma ComponentBehavior: Bound
import QtQuick
import Tav.Platform
import Tav.Services

// The rulebook: a list of chapters, one page at a time with its picture, links between pages and
// a word on dragons where it matters.
Item {
    id: page
    property string menuId: ""
    property var controller: null
    readonly property bool portrait: !ScreenShape.landscape
    // Beside the page in landscape; over it in portrait, opened by its button.
    readonly property bool chaptersShown: !portrait || (controller !== null && controller.chaptersOpen)
    anchors.fill: parent

    PageHeader {
        width: page.width
        titleKey: "MENU_BTN_RULEBOOK"
    }
    TapArea {
        objectName: "chaptersButton"
        visible: page.portrait
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 30
        width: 150
        height: 150
        onTapped: {
            Sound.playOneShot("ButtonClick")
            page.controller.chaptersOpen = !page.controller.chaptersOpen
        }
        Image {
            anchors.fill: parent
            source: parent.pressed ? "image://art/Sprites/UI/button_round_pressed" : "image://art/Sprites/UI/button_round"
            sourceSize: Qt.size(width, height)
        }
        Image {
            anchors.centerIn: parent
            width: 80
            height: 80
            source: "image://art/Sprites/UI/Icons/rulebook"
            sourceSize: Qt.size(width, height)
        }
    }
    Item {
        id: sheet
        x: page.portrait ? 40 : 700
        y: 210
        width: page.width - x - 40
        height: pager.y - y - 20
        Image {
            anchors.fill: parent
            source: "image://art/Sprites/UI/panel_paper"
            sourceSize: Qt.size(width, height)
        }
        Flickable {
            id: reader
            objectName: "rulebookReader"
            anchors.fill: parent
            // Inside the paper's gold frame, which stretches with the sheet.
            anchors.margins: Math.max(90, sheet.width * 18 / 240)
            anchors.topMargin: sheet.height * 16 / 160
            anchors.bottomMargin: sheet.height * 22 / 160
            clip: true
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: body
                width: reader.width
                spacing: 30
                Text {
                    objectName: "pageTitle"
                    width: parent.width
                    text: page.controller ? page.controller.title : ""
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    color: Theme.inkNumeral
                    font.family: Theme.titleFamily
                    font.weight: Font.Bold
                    font.pixelSize: 64
                }
                Image {
                    // Wide enough to read, low enough that the text starts on the first screen.
                    readonly property real aspect: page.controller ? page.controller.pictureSize.width / page.controller.pictureSize.height : 1
                    objectName: "pageImage"
                    visible: source != ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: page.controller ? page.controller.picture : ""
                    width: Math.min(parent.width, 760, reader.height * 0.45 * aspect)
                    height: width / aspect
                    sourceSize: Qt.size(width, height)
                }
                Text {
                    objectName: "pageDescription"
                    width: parent.width
                    // Links are bold and coloured, not underlined: the text renderer draws some link
                    // underlines out of place, across other words.
                    id: description
                    // The link under a finger shows pressed until it lets go.
                    property string pressedLink: ""
                    text: page.controller ? "<style>a { color: #17524f; text-decoration: none; font-weight: bold; }</style>"
                          + (pressedLink === "" ? page.controller.description
                             : page.controller.description.split('<a href="' + pressedLink + '">')
                                   .join('<a href="' + pressedLink + '" style="color: #b5832a">')) : ""
                    textFormat: Text.RichText
                    // Rich text leaves the spacing of the last line out of its implicit height.
                    height: contentHeight
                    wrapMode: Text.WordWrap
                    color: Theme.inkNumeral
                    font.family: Theme.textFamily
                    font.pixelSize: 44
                    lineHeight: 1.2
                    // Links are followed on taps, not on the text's own link signal: that one misses
                    // a finger's quick second tap, which reaches the text as a double click.
                    TapHandler {
                        objectName: "linkTaps"
                        // A slow tap still follows its link.
                        longPressThreshold: 10
                        onPressedChanged: description.pressedLink = pressed
                            ? description.linkAt(point.pressPosition.x, point.pressPosition.y) : ""
                        onTapped: (eventPoint) => {
                            const link = description.linkAt(eventPoint.position.x, eventPoint.position.y)
                            if (link === "")
                                return
                            Sound.playOneShot("ButtonClick")
                            if (page.controller.openLink(link))
                                reader.contentY = 0
                        }
                    }
                }
                Item {
                    objectName: "dragonHintBox"
                    visible: hint.text !== ""
                    width: parent.width
                    height: hint.height + 60
                    Rectangle { anchors.fill: parent; radius: 24; color: Theme.groundInk; border.color: Theme.goldMain; border.width: 3 }
                    Text {
                        id: hint
                        objectName: "pageDragonHint"
                        x: 36
                        y: 30
                        width: parent.width - 72
                        text: page.controller ? page.controller.dragonHint : ""
                        textFormat: Text.StyledText
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.family: Theme.textFamily
                        font.italic: true
                        font.pixelSize: 40
                    }
                }
            }
        }
    }
    // More of the page lies below: the text fades into the paper and a gold arrow points down.
    Item {
        objectName: "moreBelow"
        readonly property bool more: reader.contentHeight - reader.contentY - reader.height > 4
        x: sheet.x + reader.x
        width: reader.width
        height: 120
        y: sheet.y + reader.y + reader.height - height
        visible: more
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.rulebookPaper, 0) }
                GradientStop { position: 1; color: Qt.alpha(Theme.rulebookPaper, 242 / 255) }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 76
            height: 76
            radius: 38
            color: Theme.groundTeal
            border.color: Theme.goldMain
            border.width: 3
            Image {
                anchors.centerIn: parent
                width: 52
                height: 52
                rotation: 90
                source: "image://art/Sprites/UI/Icons/next"
                sourceSize: Qt.size(width, height)
            }
        }
    }
    Row {
        id: pager
        anchors.horizontalCenter: sheet.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        spacing: 40
        WideButton {
            objectName: "previousPageButton"
            width: 300
            height: 130
            look: "secondary"
            labelKey: "HANDBOOK_PREVIOUS"
            interactable: page.controller ? page.controller.hasPrevious : false
            onTapped: {
                page.controller.previous()
                reader.contentY = 0
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: page.controller ? (page.controller.currentPage + 1) + " / " + page.controller.pageCount : ""
            color: Theme.goldLight
            font.family: Theme.titleFamily
            font.pixelSize: 48
        }
        WideButton {
            objectName: "nextPageButton"
            width: 300
            height: 130
            look: "secondary"
            labelKey: "HANDBOOK_NEXT"
            interactable: page.controller ? page.controller.hasNext : false
            onTapped: {
                page.controller.next()
                reader.contentY = 0
            }
        }
    }
    Item {
        id: chapterPanel
        visible: page.chaptersShown
        x: 40
        y: 210
        width: page.portrait ? page.width - 80 : 620
        height: page.height - y - 40
        z: 5
        Rectangle { anchors.fill: parent; radius: 30; color: Theme.groundInkDeep; border.color: Theme.goldDark; border.width: 3 }
        // Over the page, the list takes every tap that misses a chapter: none reaches a link below.
        MouseArea {
            objectName: "chapterPanelBlocker"
            anchors.fill: parent
        }
        ListView {
            id: chapterList
            objectName: "chapterList"
            anchors.fill: parent
            anchors.margins: 30
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: page.controller ? page.controller.chapters : []
            // The shown page's chapter stays in sight, however the page was reached.
            Connections {
                target: page.controller
                function onPageChanged() { chapterList.positionViewAtIndex(page.controller.currentPage, ListView.Contain) }
            }
            delegate: TapArea {
                id: chapter
                required property string modelData
                required property int index
                objectName: "chapter" + index
                width: ListView.view.width
                height: Math.max(110, chapterLabel.height + 30)
                onTapped: {
                    Sound.playOneShot("ButtonClick")
                    page.controller.showPage(chapter.index)
                    reader.contentY = 0
                    if (page.portrait)
                        page.controller.chaptersOpen = false
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: page.controller && page.controller.currentPage === chapter.index ? Theme.groundTealMid : (chapter.pressed ? Theme.groundInkMid : "transparent")
                }
                Text {
                    id: chapterLabel
                    x: 24
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    LocalizedLabel.key: chapter.modelData
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.titleFamily
                    font.bold: page.controller && page.controller.currentPage === chapter.index
                    font.pixelSize: 44
                }
            }
        }
    }
}
