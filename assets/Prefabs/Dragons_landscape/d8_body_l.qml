import "../TurnOrder"

// The Devotion dragon's body on the landscape track.
DragonFigure {
    dragon: 8
    head: false
    landscape: true
}
