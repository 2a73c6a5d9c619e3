import "../TurnOrder"

// The Humility dragon's head on the landscape track.
DragonFigure {
    dragon: 0
    head: true
    landscape: true
}
