import "../Dragons_home_portrait"

// The Harmony dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "harmony"
    lying: true
}
