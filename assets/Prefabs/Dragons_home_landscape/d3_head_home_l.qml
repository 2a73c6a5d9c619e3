import "../Dragons_home_portrait"

// The Bravery dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "bravery"
    lying: true
}
