import "../TurnOrder"

// The Majesty dragon's body on the portrait track.
DragonFigure {
    dragon: 4
    head: false
}
