// The Devotion dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "devotion"
}
