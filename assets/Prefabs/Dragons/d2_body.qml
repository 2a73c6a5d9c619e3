import "../TurnOrder"

// The Righteousness dragon's body on the portrait track.
DragonFigure {
    dragon: 2
    head: false
}
