import "../TurnOrder"

// The Knowledge dragon's head on the landscape track.
DragonFigure {
    dragon: 7
    head: true
    landscape: true
}
