import "../TurnOrder"

// The Power dragon's body on the portrait track.
DragonFigure {
    dragon: 5
    head: false
}
