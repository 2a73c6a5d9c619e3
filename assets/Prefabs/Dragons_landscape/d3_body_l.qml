import "../TurnOrder"

// The Bravery dragon's body on the landscape track.
DragonFigure {
    dragon: 3
    head: false
    landscape: true
}
