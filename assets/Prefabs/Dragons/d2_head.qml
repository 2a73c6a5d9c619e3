import "../TurnOrder"

// The Righteousness dragon's head on the portrait track.
DragonFigure {
    dragon: 2
    head: true
}
