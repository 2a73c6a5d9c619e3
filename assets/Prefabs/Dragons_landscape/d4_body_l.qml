import "../TurnOrder"

// The Majesty dragon's body on the landscape track.
DragonFigure {
    dragon: 4
    head: false
    landscape: true
}
