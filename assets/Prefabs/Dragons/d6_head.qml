import "../TurnOrder"

// The Harmony dragon's head on the portrait track.
DragonFigure {
    dragon: 6
    head: true
}
