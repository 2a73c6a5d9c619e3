import "../TurnOrder"

// The Righteousness dragon's body on the landscape track.
DragonFigure {
    dragon: 2
    head: false
    landscape: true
}
