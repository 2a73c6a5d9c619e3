import "../TurnOrder"

// The Righteousness dragon's head on the landscape track.
DragonFigure {
    dragon: 2
    head: true
    landscape: true
}
