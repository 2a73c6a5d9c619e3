// The Power dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "power"
}
