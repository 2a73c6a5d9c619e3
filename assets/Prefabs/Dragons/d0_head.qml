import "../TurnOrder"

// The Humility dragon's head on the portrait track.
DragonFigure {
    dragon: 0
    head: true
}
