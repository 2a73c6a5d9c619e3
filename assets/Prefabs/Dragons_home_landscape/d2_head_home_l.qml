import "../Dragons_home_portrait"

// The Righteousness dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "righteousness"
    lying: true
}
