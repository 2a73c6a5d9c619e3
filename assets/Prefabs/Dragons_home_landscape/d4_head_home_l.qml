import "../Dragons_home_portrait"

// The Majesty dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "majesty"
    lying: true
}
