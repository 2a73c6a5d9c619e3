import "../TurnOrder"

// The Power dragon's head on the landscape track.
DragonFigure {
    dragon: 5
    head: true
    landscape: true
}
