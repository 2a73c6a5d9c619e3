import "../TurnOrder"

// The Humility dragon's body on the landscape track.
DragonFigure {
    dragon: 0
    head: false
    landscape: true
}
