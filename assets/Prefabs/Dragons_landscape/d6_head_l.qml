import "../TurnOrder"

// The Harmony dragon's head on the landscape track.
DragonFigure {
    dragon: 6
    head: true
    landscape: true
}
