import "../TurnOrder"

// The Knowledge dragon's head on the portrait track.
DragonFigure {
    dragon: 7
    head: true
}
