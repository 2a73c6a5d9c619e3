import "../TurnOrder"

// The Humility dragon's body on the portrait track.
DragonFigure {
    dragon: 0
    head: false
}
