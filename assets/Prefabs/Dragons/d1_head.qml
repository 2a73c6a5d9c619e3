import "../TurnOrder"

// The Tranquility dragon's head on the portrait track.
DragonFigure {
    dragon: 1
    head: true
}
