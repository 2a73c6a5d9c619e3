import "../TurnOrder"

// The Tranquility dragon's body on the portrait track.
DragonFigure {
    dragon: 1
    head: false
}
