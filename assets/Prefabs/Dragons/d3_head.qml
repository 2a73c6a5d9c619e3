import "../TurnOrder"

// The Bravery dragon's head on the portrait track.
DragonFigure {
    dragon: 3
    head: true
}
