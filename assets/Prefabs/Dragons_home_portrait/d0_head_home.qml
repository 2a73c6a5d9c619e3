// The Humility dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "humility"
}
