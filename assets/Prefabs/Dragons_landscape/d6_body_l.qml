import "../TurnOrder"

// The Harmony dragon's body on the landscape track.
DragonFigure {
    dragon: 6
    head: false
    landscape: true
}
