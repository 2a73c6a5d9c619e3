import "../TurnOrder"

// The Knowledge dragon's body on the portrait track.
DragonFigure {
    dragon: 7
    head: false
}
