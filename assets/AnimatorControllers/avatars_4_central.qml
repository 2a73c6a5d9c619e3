import QtQuick
import Tav.Platform

// The turn-order strip of a 4-seat match while one seat's board is shown.
AnimatorController {
    bools: ["direct0", "direct1", "direct2", "direct3"]
    triggers: ["swipeRight", "swipeLeft"]
    initialState: "strip"
    AnimatorState { name: "strip" }
    AnimatorTransition { to: "strip"; trigger: "swipeRight"; canReenter: true }
    AnimatorTransition { to: "strip"; trigger: "swipeLeft"; canReenter: true }
}
