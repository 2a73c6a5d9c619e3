// The Majesty dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "majesty"
}
