import "../TurnOrder"

// The Knowledge dragon's body on the landscape track.
DragonFigure {
    dragon: 7
    head: false
    landscape: true
}
