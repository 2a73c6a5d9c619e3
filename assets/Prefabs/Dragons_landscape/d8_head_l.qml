import "../TurnOrder"

// The Devotion dragon's head on the landscape track.
DragonFigure {
    dragon: 8
    head: true
    landscape: true
}
