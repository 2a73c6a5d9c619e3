import QtQuick
import Tav.Platform

// What a tile does when placed, selected, confirmed, refused, dimmed for a spirit or taken away.
AnimatorController {
    id: controller
    bools: ["place", "noSound", "instaIdle", "select", "selected", "spirit", "select_discard", "discarding", "discard"]
    triggers: ["place", "shake", "blocked", "blocking", "confirm", "out", "reset", "discard_s7",
        "place_shrine_1", "place_shrine_2", "place_shrine_3", "glow", "instaConsolidate",
        "place_tile", "consolidate", "flatten", "discard"]
    initialState: "idle"

    // At rest a tile is never dimmed: a clip that a trigger played over "spirit" (a glow as the
    // spirit ends) leaves it without passing "unspirit".
    AnimatorState {
        name: "idle"
        clip: NumberAnimation { target: controller.target; property: "spiritDim"; to: 1; duration: 250 }
    }
    AnimatorState {
        name: "place"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "scale"; from: 1.25; to: 1; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { target: controller.target; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutQuad }
        }
    }
    AnimatorState {
        name: "select"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "lift"; to: 10; duration: 140; easing.type: Easing.OutCubic }
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 1; duration: 140 }
        }
    }
    AnimatorState {
        name: "unselect"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "lift"; to: 0; duration: 140; easing.type: Easing.InOutCubic }
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 0; duration: 140 }
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 0; duration: 140 }
        }
    }
    AnimatorState {
        name: "confirm"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "scale"; to: 1.1; duration: 110; easing.type: Easing.OutQuad }
            NumberAnimation { target: controller.target; property: "scale"; to: 1; duration: 160; easing.type: Easing.InOutQuad }
        }
    }
    AnimatorState {
        name: "shake"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "rotation"; to: 7; duration: 60 }
            NumberAnimation { target: controller.target; property: "rotation"; to: -6; duration: 90 }
            NumberAnimation { target: controller.target; property: "rotation"; to: 3; duration: 80 }
            NumberAnimation { target: controller.target; property: "rotation"; to: 0; duration: 70 }
        }
    }
    AnimatorState {
        name: "blocked"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 1; duration: 90 }
            NumberAnimation { target: controller.target; property: "rotation"; to: 6; duration: 60 }
            NumberAnimation { target: controller.target; property: "rotation"; to: -5; duration: 90 }
            NumberAnimation { target: controller.target; property: "rotation"; to: 0; duration: 70 }
            PauseAnimation { duration: 350 }
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 0; duration: 250 }
        }
    }
    // The tiles in the way of a refused pick pulse, so the player sees what blocks it.
    AnimatorState {
        name: "blocking"
        clip: SequentialAnimation {
            loops: 2
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 0.8; duration: 220 }
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 0; duration: 220 }
        }
    }
    AnimatorState {
        name: "spirit"
        clip: NumberAnimation { target: controller.target; property: "spiritDim"; to: 0.35; duration: 250 }
    }
    AnimatorState {
        name: "unspirit"
        clip: NumberAnimation { target: controller.target; property: "spiritDim"; to: 1; duration: 250 }
    }
    AnimatorState {
        name: "out"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InQuad }
            NumberAnimation { target: controller.target; property: "scale"; to: 0.8; duration: 300; easing.type: Easing.InQuad }
        }
    }
    // Whole again once its owner has hidden it.
    AnimatorState {
        name: "gone"
        clip: SequentialAnimation {
            PauseAnimation { duration: 900 }
            ScriptAction { script: { controller.target.opacity = 1; controller.target.scale = 1 } }
        }
    }
    AnimatorState {
        name: "reset"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "opacity"; to: 0; duration: 200 }
            // Hidden and made whole again, so the slot shows its next tile at once.
            ScriptAction { script: { controller.target.active = false; controller.target.opacity = 1; controller.target.lift = 0; controller.target.selectGlow = 0; controller.target.scale = 1; controller.target.rotation = 0 } }
        }
    }
    AnimatorState {
        name: "discard_s7"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InQuad }
            NumberAnimation { target: controller.target; property: "rotation"; to: -25; duration: 900; easing.type: Easing.InQuad }
            NumberAnimation { target: controller.target; property: "scale"; to: 0.6; duration: 900; easing.type: Easing.InQuad }
        }
    }
    AnimatorState {
        name: "shrine_landing"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "lift"; from: 60; to: 0; duration: 320; easing.type: Easing.OutBounce }
        }
    }

    // A tile that may be touched next pulses gold once.
    AnimatorState {
        name: "glow"
        clip: SequentialAnimation {
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 1; duration: 200 }
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 0; duration: 300 }
        }
    }
    // A ghost: where the tile could go, breathing softly so it reads as an offer, not a tile.
    AnimatorState {
        name: "ghost"
        clip: SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: controller.target; property: "opacity"; to: 0.85; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { target: controller.target; property: "opacity"; to: 0.5; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    AnimatorState {
        name: "unghost"
        clip: NumberAnimation { target: controller.target; property: "opacity"; to: 0; duration: 400 }
    }
    // Turned face down at once: a set rebuilt from a saved state.
    AnimatorState { name: "consolidated" }

    // Set down on a board: it drops the last few pixels and settles.
    AnimatorState {
        name: "place_tile"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "lift"; from: 26; to: 0; duration: 280; easing.type: Easing.OutBounce }
            NumberAnimation { target: controller.target; property: "opacity"; to: 1; duration: 120 }
            NumberAnimation { target: controller.target; property: "scale"; from: 1.08; to: 1; duration: 280; easing.type: Easing.OutQuad }
            // Whatever the ghost showed while chosen goes with it.
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 0; duration: 180 }
            NumberAnimation { target: controller.target; property: "refuseGlow"; to: 0; duration: 180 }
        }
    }
    // Part of a finished set: lifted a little, turned over edge-on and laid face down.
    AnimatorState {
        name: "consolidate"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "turn"; from: 1; to: 0; duration: 420; easing.type: Easing.InOutSine }
            SequentialAnimation {
                NumberAnimation { target: controller.target; property: "lift"; to: 16; duration: 210; easing.type: Easing.OutQuad }
                NumberAnimation { target: controller.target; property: "lift"; to: 0; duration: 210; easing.type: Easing.InQuad }
            }
        }
    }
    // Pressed flat once the whole set has turned.
    AnimatorState {
        name: "flatten"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "lift"; to: 0; duration: 160 }
            NumberAnimation { target: controller.target; property: "selectGlow"; to: 0; duration: 160 }
            NumberAnimation { target: controller.target; property: "turn"; to: 0; duration: 1 }
            SequentialAnimation {
                NumberAnimation { target: controller.target; property: "scale"; to: 0.94; duration: 90; easing.type: Easing.OutQuad }
                NumberAnimation { target: controller.target; property: "scale"; to: 1; duration: 150; easing.type: Easing.OutBack }
            }
        }
    }
    // Given up from a board: it tips, shrinks and fades.
    AnimatorState {
        name: "discard"
        clip: ParallelAnimation {
            NumberAnimation { target: controller.target; property: "lift"; to: 40; duration: 900; easing.type: Easing.OutQuad }
            NumberAnimation { target: controller.target; property: "rotation"; to: 18; duration: 900; easing.type: Easing.InQuad }
            NumberAnimation { target: controller.target; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InQuad }
            NumberAnimation { target: controller.target; property: "scale"; to: 0.7; duration: 900; easing.type: Easing.InQuad }
        }
    }
    AnimatorState { name: "discarded" }

    AnimatorTransition { to: "place_tile"; trigger: "place_tile"; canReenter: true }
    AnimatorTransition { to: "consolidate"; trigger: "consolidate"; canReenter: true }
    AnimatorTransition { from: "consolidate"; to: "flatten"; trigger: "flatten"; atClipEnd: true }
    AnimatorTransition { from: "consolidate"; to: "idle"; atClipEnd: true }
    AnimatorTransition { from: "idle"; to: "flatten"; trigger: "flatten" }
    AnimatorTransition { from: "flatten"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "discard"; trigger: "discard" }
    AnimatorTransition { from: "discard"; to: "discarded"; atClipEnd: true }
    AnimatorTransition { from: "place_tile"; to: "idle"; atClipEnd: true }

    AnimatorTransition { to: "place"; trigger: "place"; canReenter: true }
    AnimatorTransition { to: "glow"; trigger: "glow"; canReenter: true }
    AnimatorTransition { from: "idle"; to: "ghost"; bools: ({ place: true }) }
    AnimatorTransition { from: "ghost"; to: "unghost"; bools: ({ place: false }) }
    AnimatorTransition { from: "glow"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "consolidated"; trigger: "instaConsolidate" }
    AnimatorTransition { from: "consolidated"; to: "idle"; atClipEnd: true }
    AnimatorTransition { from: "place"; to: "idle"; atClipEnd: true }
    AnimatorTransition { from: "place"; to: "idle"; bools: ({ instaIdle: true }) }
    AnimatorTransition { from: "idle"; to: "select"; bools: ({ select: true }) }
    AnimatorTransition { from: "idle"; to: "select"; bools: ({ select_discard: true }) }
    AnimatorTransition { from: "select"; to: "unselect"; bools: ({ select: false, select_discard: false }) }
    AnimatorTransition { from: "unselect"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "confirm"; trigger: "confirm" }
    AnimatorTransition { from: "confirm"; to: "select"; atClipEnd: true; bools: ({ select: true }) }
    AnimatorTransition { from: "confirm"; to: "unselect"; atClipEnd: true }
    AnimatorTransition { to: "shake"; trigger: "shake"; canReenter: true }
    AnimatorTransition { from: "shake"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "blocked"; trigger: "blocked"; canReenter: true }
    AnimatorTransition { from: "blocked"; to: "unselect"; atClipEnd: true }
    AnimatorTransition { to: "blocking"; trigger: "blocking"; canReenter: true }
    AnimatorTransition { from: "blocking"; to: "unselect"; atClipEnd: true }
    AnimatorTransition { from: "idle"; to: "spirit"; bools: ({ spirit: true }) }
    AnimatorTransition { from: "spirit"; to: "unspirit"; bools: ({ spirit: false }) }
    AnimatorTransition { from: "unspirit"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "out"; trigger: "out" }
    AnimatorTransition { from: "out"; to: "gone"; atClipEnd: true }
    AnimatorTransition { from: "gone"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "reset"; trigger: "reset" }
    AnimatorTransition { from: "reset"; to: "idle"; atClipEnd: true }
    AnimatorTransition { to: "discard_s7"; trigger: "discard_s7" }
    AnimatorTransition { to: "shrine_landing"; trigger: "place_shrine_1" }
    AnimatorTransition { to: "shrine_landing"; trigger: "place_shrine_2" }
    AnimatorTransition { to: "shrine_landing"; trigger: "place_shrine_3" }
    AnimatorTransition { from: "shrine_landing"; to: "idle"; atClipEnd: true }
}
