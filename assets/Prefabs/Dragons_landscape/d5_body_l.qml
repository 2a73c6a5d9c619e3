import "../TurnOrder"

// The Power dragon's body on the landscape track.
DragonFigure {
    dragon: 5
    head: false
    landscape: true
}
