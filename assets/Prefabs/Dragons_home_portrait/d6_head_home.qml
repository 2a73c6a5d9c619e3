// The Harmony dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "harmony"
}
