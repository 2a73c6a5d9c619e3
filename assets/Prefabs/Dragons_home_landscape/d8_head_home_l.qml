import "../Dragons_home_portrait"

// The Devotion dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "devotion"
    lying: true
}
