pragma Singleton
import QtQuick
import Tav.Services

// The screens' colours and type, in one place. Every colour is read from the palette file
// (Art/palette.json, the one place colours live; the picture generators read it too) by its path
// there, so a change there shows on the screens at the next start. The picture set's colours keep
// their names (section and key: ground.inkDeep is groundInkDeep); the interface's own are in the
// file's "ui" section and named by their key alone. A screen's own opacity stays with the screen,
// in 255ths where tenths would not land on a whole step of the colour's alpha byte:
// Qt.alpha(Theme.groundInkDeep, 0.8), Qt.alpha(Theme.groundInkDeep, 230 / 255).
QtObject {
    // Vollkorn for titles and numbers, Lato for text; the developer screens' tables in monospace.
    readonly property string titleFamily: "Vollkorn"
    readonly property string textFamily: "Lato"
    readonly property string monoFamily: "monospace"

    // The picture set's.
    readonly property color groundInkDeep: ThemePalette.color("ground.inkDeep")
    readonly property color groundInk: ThemePalette.color("ground.ink")
    readonly property color groundInkMid: ThemePalette.color("ground.inkMid")
    readonly property color groundTeal: ThemePalette.color("ground.teal")
    readonly property color groundTealMid: ThemePalette.color("ground.tealMid")
    readonly property color groundMist: ThemePalette.color("ground.mist")
    readonly property color groundDuskViolet: ThemePalette.color("ground.duskViolet")
    readonly property color goldLight: ThemePalette.color("gold.light")
    readonly property color goldMain: ThemePalette.color("gold.main")
    readonly property color goldDark: ThemePalette.color("gold.dark")
    readonly property color inkNumeral: ThemePalette.color("ink.numeral")
    readonly property color inkSoft: ThemePalette.color("ink.soft")
    readonly property color inkPaper: ThemePalette.color("ink.paper")
    // Each seat's colour, by seat.
    readonly property var seatColors: [ThemePalette.color("seats.0.main"), ThemePalette.color("seats.1.main"),
        ThemePalette.color("seats.2.main"), ThemePalette.color("seats.3.main")]

    // Text and marks on the dark pages.
    readonly property color text: ThemePalette.color("ui.text")
    readonly property color textIdle: ThemePalette.color("ui.textIdle")
    readonly property color textMuted: ThemePalette.color("ui.textMuted")
    readonly property color textPlaceholder: ThemePalette.color("ui.textPlaceholder")
    readonly property color textAccent: ThemePalette.color("ui.textAccent")
    readonly property color errorText: ThemePalette.color("ui.errorText")
    readonly property color gamesError: ThemePalette.color("ui.gamesError")
    readonly property color friendsError: ThemePalette.color("ui.friendsError")
    readonly property color currentMark: ThemePalette.color("ui.currentMark")
    readonly property color tabLineIdle: ThemePalette.color("ui.tabLineIdle")
    readonly property color badge: ThemePalette.color("ui.badge")
    readonly property color newsBadge: ThemePalette.color("ui.newsBadge")
    readonly property color avatarFace: ThemePalette.color("ui.avatarFace")
    readonly property color avatarCell: ThemePalette.color("ui.avatarCell")
    readonly property color avatarCellEdge: ThemePalette.color("ui.avatarCellEdge")
    readonly property color choiceRing: ThemePalette.color("ui.choiceRing")

    // Pages and pop-ups on paper.
    readonly property color paperTitle: ThemePalette.color("ui.paperTitle")
    readonly property color paperLabel: ThemePalette.color("ui.paperLabel")
    readonly property color paperRule: ThemePalette.color("ui.paperRule")
    readonly property color paperNote: ThemePalette.color("ui.paperNote")
    readonly property color paperEdge: ThemePalette.color("ui.paperEdge")
    readonly property color paperError: ThemePalette.color("ui.paperError")
    readonly property color nicknameError: ThemePalette.color("ui.nicknameError")
    readonly property color fieldFace: ThemePalette.color("ui.fieldFace")
    readonly property color fieldEdge: ThemePalette.color("ui.fieldEdge")
    readonly property color chipFace: ThemePalette.color("ui.chipFace")
    readonly property color seatCard: ThemePalette.color("ui.seatCard")
    readonly property color seatCardMine: ThemePalette.color("ui.seatCardMine")
    readonly property color rulebookPaper: ThemePalette.color("ui.rulebookPaper")
    readonly property color termsPaper: ThemePalette.color("ui.termsPaper")
    readonly property color scrollTrack: ThemePalette.color("ui.scrollTrack")
    readonly property color scrollThumb: ThemePalette.color("ui.scrollThumb")

    // The match: its veils, dots, spirit and dragon marks, tokens, lesson panel and cards.
    readonly property color veil: ThemePalette.color("ui.veil")
    readonly property color panelEdge: ThemePalette.color("ui.panelEdge")
    readonly property color shadow: ThemePalette.color("ui.shadow")
    readonly property color dotIdle: ThemePalette.color("ui.dotIdle")
    readonly property color summonFlare: ThemePalette.color("ui.summonFlare")
    readonly property color spiritHalo: ThemePalette.color("ui.spiritHalo")
    readonly property color spiritTitle: ThemePalette.color("ui.spiritTitle")
    readonly property color spiritText: ThemePalette.color("ui.spiritText")
    readonly property color spiritNote: ThemePalette.color("ui.spiritNote")
    readonly property color spiritRing: ThemePalette.color("ui.spiritRing")
    readonly property color spiritRingIdle: ThemePalette.color("ui.spiritRingIdle")
    readonly property color popupButtonRing: ThemePalette.color("ui.popupButtonRing")
    readonly property color tokenLow: ThemePalette.color("ui.tokenLow")
    readonly property color tokenRing: ThemePalette.color("ui.tokenRing")
    readonly property color tokenNumeral: ThemePalette.color("ui.tokenNumeral")
    readonly property color tutorialTitle: ThemePalette.color("ui.tutorialTitle")
    readonly property color tutorialText: ThemePalette.color("ui.tutorialText")
    readonly property color tutorialRing: ThemePalette.color("ui.tutorialRing")
    readonly property color sendingBead: ThemePalette.color("ui.sendingBead")
    readonly property color discardFace: ThemePalette.color("ui.discardFace")
    readonly property color discardEdge: ThemePalette.color("ui.discardEdge")
    readonly property color cardGold: ThemePalette.color("ui.cardGold")
    readonly property color cardTextSoft: ThemePalette.color("ui.cardTextSoft")
    readonly property color cardRule: ThemePalette.color("ui.cardRule")
    readonly property color introVeilLow: ThemePalette.color("ui.introVeilLow")

    // The developer screens.
    readonly property color devGround: ThemePalette.color("ui.devGround")
    readonly property color devPanel: ThemePalette.color("ui.devPanel")
    readonly property color devPanelEdge: ThemePalette.color("ui.devPanelEdge")
    readonly property color devLight: ThemePalette.color("ui.devLight")
    readonly property color devBright: ThemePalette.color("ui.devBright")
    readonly property color devInk: ThemePalette.color("ui.devInk")
    readonly property color devNote: ThemePalette.color("ui.devNote")
    readonly property color devActive: ThemePalette.color("ui.devActive")
    readonly property color devActiveText: ThemePalette.color("ui.devActiveText")
    readonly property color devMarkText: ThemePalette.color("ui.devMarkText")
    readonly property color devButtonText: ThemePalette.color("ui.devButtonText")
    readonly property color devButtonTextOff: ThemePalette.color("ui.devButtonTextOff")
    readonly property color devButtonDown: ThemePalette.color("ui.devButtonDown")
    readonly property color devButtonMarked: ThemePalette.color("ui.devButtonMarked")
    readonly property color devMarked: ThemePalette.color("ui.devMarked")
    readonly property color devLampOn: ThemePalette.color("ui.devLampOn")
    readonly property color devImageRing: ThemePalette.color("ui.devImageRing")
}
