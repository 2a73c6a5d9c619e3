import "../Dragons_home_portrait"

// The Tranquility dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "tranquility"
    lying: true
}
