import "../TurnOrder"

// The Tranquility dragon's head on the landscape track.
DragonFigure {
    dragon: 1
    head: true
    landscape: true
}
