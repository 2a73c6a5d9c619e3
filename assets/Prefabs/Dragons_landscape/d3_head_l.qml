import "../TurnOrder"

// The Bravery dragon's head on the landscape track.
DragonFigure {
    dragon: 3
    head: true
    landscape: true
}
