// The Tranquility dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "tranquility"
}
