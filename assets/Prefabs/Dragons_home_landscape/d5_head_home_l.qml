import "../Dragons_home_portrait"

// The Power dragon's bust on the home page, lying.
HomeDragonFigure {
    dragonName: "power"
    lying: true
}
