import "../TurnOrder"

// The Fortitude dragon's body on the portrait track.
DragonFigure {
    dragon: 9
    head: false
}
