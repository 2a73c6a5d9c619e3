// The Bravery dragon's bust on the home page.
HomeDragonFigure {
    dragonName: "bravery"
}
