// The Righteousness dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "righteousness"
}
