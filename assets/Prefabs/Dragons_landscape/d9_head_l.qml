import "../TurnOrder"

// The Fortitude dragon's head on the landscape track.
DragonFigure {
    dragon: 9
    head: true
    landscape: true
}
