import "../TurnOrder"

// The Power dragon's head on the portrait track.
DragonFigure {
    dragon: 5
    head: true
}
