// Renders the picture set through Qt's own SVG renderer, so the art is judged
// exactly as the game will draw it: contact sheets per group at phone sizes,
// in colour and in greyscale, and a whole castle built from a layout file.
//
//   tav-artpreview ASSETS_DIR OUT_DIR            every sheet and every castle
//   tav-artpreview ASSETS_DIR OUT_DIR castle ID  one castle
//   tav-artpreview ASSETS_DIR check              every picture the lookups name loads cleanly

#include "Sheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

int main(int argc, char** argv) {
    // Draw off screen: this tool never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tav-artpreview ASSETS_DIR OUT_DIR [castle ID | sheet GROUP]\n");
        return 2;
    }
    ArtPreview preview(args.at(1), args.at(2));
    if (!preview.LoadManifest()) {
        return 1;
    }
    if (args.at(2) == QLatin1String("check")) {
        return preview.Check() ? 0 : 1;
    }
    QDir().mkpath(args.at(2));
    if (args.size() >= 5 && args.at(3) == QLatin1String("castle")) {
        return preview.RenderCastle(args.at(4).toInt()) ? 0 : 1;
    }
    if (args.size() >= 5 && args.at(3) == QLatin1String("sheet")) {
        return preview.RenderSheet(args.at(4)) ? 0 : 1;
    }
    return preview.RenderAll() ? 0 : 1;
}
