import "../TurnOrder"

// The Bravery dragon's body on the portrait track.
DragonFigure {
    dragon: 3
    head: false
}
