import "../TurnOrder"

// The Fortitude dragon's head on the portrait track.
DragonFigure {
    dragon: 9
    head: true
}
