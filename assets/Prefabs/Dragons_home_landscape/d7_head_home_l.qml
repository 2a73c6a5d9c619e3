import "../Dragons_home_portrait"

// The Knowledge dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "knowledge"
    lying: true
}
