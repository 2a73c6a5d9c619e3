import "../TurnOrder"

// The Tranquility dragon's body on the landscape track.
DragonFigure {
    dragon: 1
    head: false
    landscape: true
}
