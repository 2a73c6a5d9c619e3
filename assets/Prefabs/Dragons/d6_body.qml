import "../TurnOrder"

// The Harmony dragon's body on the portrait track.
DragonFigure {
    dragon: 6
    head: false
}
