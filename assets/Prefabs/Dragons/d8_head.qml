import "../TurnOrder"

// The Devotion dragon's head on the portrait track.
DragonFigure {
    dragon: 8
    head: true
}
