import "../TurnOrder"

// The Devotion dragon's body on the portrait track.
DragonFigure {
    dragon: 8
    head: false
}
