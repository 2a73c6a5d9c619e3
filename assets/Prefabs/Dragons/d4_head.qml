import "../TurnOrder"

// The Majesty dragon's head on the portrait track.
DragonFigure {
    dragon: 4
    head: true
}
