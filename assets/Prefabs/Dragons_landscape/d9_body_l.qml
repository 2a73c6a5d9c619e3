import "../TurnOrder"

// The Fortitude dragon's body on the landscape track.
DragonFigure {
    dragon: 9
    head: false
    landscape: true
}
