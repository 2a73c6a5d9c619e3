// The Knowledge dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "knowledge"
}
