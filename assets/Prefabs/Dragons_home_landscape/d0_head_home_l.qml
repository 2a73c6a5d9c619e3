import "../Dragons_home_portrait"

// The Humility dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "humility"
    lying: true
}
