import "../TurnOrder"

// The Majesty dragon's head on the landscape track.
DragonFigure {
    dragon: 4
    head: true
    landscape: true
}
