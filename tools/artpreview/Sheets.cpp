/*
 * Draws the SVG pictures named in a JSON manifest into PNG contact sheets and castle previews, and
 * can check that those pictures load and draw without warnings. LoadManifest has to run first,
 * because the sheets, the castles and the check all take their data from what it stores. Pictures
 * are drawn through one renderer cache, which also counts unusable files in a shared counter. A
 * bad picture leaves a gap instead of stopping the drawing, so RenderAll and Check consult that
 * counter before reporting success.
 */
#include "Sheets.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kPad = 10;
constexpr int kLabelHeight = 14;
constexpr int kTitleHeight = 30;
const QColor kGround(0x13, 0x22, 0x3a);
const QColor kLabel(0xf5, 0xec, 0xd6);

// Flattens nested arrays in order, so [["a","b"],"c"] becomes a, b, c. A value that is not an
// array gives an empty list.
QStringList ToStrings(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& v : value.toArray()) {
        if (v.isArray()) {
            out += ToStrings(v);
        } else {
            out << v.toString();
        }
    }
    return out;
}

QColor ParseColor(const QJsonValue& value) {
    return QColor(value.toString());
}

// Multiplies every pixel by a colour, as the game tints a tile body. Done by hand
// because the SVG renderer resets the painter's composition mode.
void Tint(QImage& image, const QColor& colour) {
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    for (int y = 0; y < image.height(); ++y) {
        // Reading the row as QRgb needs a 32-bit pixel format, which the caller's
        // ARGB32_Premultiplied image has.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // A channel of 200 tinted by 128 becomes 200 * 128 / 255 = 100. Alpha stays as it is,
            // and since the factor is at most 1, a premultiplied channel cannot grow past its
            // alpha.
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
        }
    }
}

}  // namespace

ArtPreview::ArtPreview(QString assetsDir, QString outDir)
    : assets(std::move(assetsDir)), out(std::move(outDir)) {}

// Malformed JSON parses to an empty object and so fails through the empty sheet list at the end.
// Sheets are appended, so a second call on the same object would list them twice.
bool ArtPreview::LoadManifest() {
    QFile file(assets + QStringLiteral("/Sprites/manifest.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return false;
    }
    manifest = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& v : manifest.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject o = v.toObject();
        Sheet sheet;
        sheet.name = o.value(QStringLiteral("name")).toString();
        sheet.title = o.value(QStringLiteral("title")).toString();
        sheet.files = ToStrings(o.value(QStringLiteral("files")));
        sheet.under = o.value(QStringLiteral("under")).toString();
        sheet.columns = o.value(QStringLiteral("columns")).toInt(10);
        // A picture is drawn once per width, side by side within its cell.
        for (const QJsonValue& w : o.value(QStringLiteral("widths")).toArray()) {
            sheet.widths << w.toInt();
        }
        sheets << sheet;
    }
    return !sheets.isEmpty();
}

// Invalid renderers are cached too, so a broken file is reported and counted once however often it
// is drawn. The cache owns the renderer; callers borrow the pointer and get null for a bad file.
QSvgRenderer* ArtPreview::Renderer(const QString& file) {
    auto it = cache.find(file);
    if (it == cache.end()) {
        auto renderer = std::make_shared<QSvgRenderer>(assets + QLatin1Char('/') + file);
        if (!renderer->isValid()) {
            std::fprintf(stderr, "missing or invalid: %s\n", qPrintable(file));
            ++missing;
        }
        it = cache.insert(file, renderer);
    }
    return it.value()->isValid() ? it.value().get() : nullptr;
}

// The 1 x 1 fallback lets the layout arithmetic in DrawSheet go on when a file cannot be loaded.
QSizeF ArtPreview::NaturalSize(const QString& file) {
    QSvgRenderer* r = Renderer(file);
    return r ? r->viewBoxF().size() : QSizeF(1, 1);
}

// The picture is stretched to fill the target, so the caller must give the target the right
// aspect. A bad file draws nothing and shows up only in the missing count.
void ArtPreview::DrawSvg(QPainter& painter, const QString& file, const QRectF& target) {
    if (QSvgRenderer* r = Renderer(file)) {
        r->render(&painter, target);
    }
}

QImage ArtPreview::Greyscale(const QImage& image) {
    // ARGB32 is not premultiplied, so the weights below apply to the real colours even where
    // pixels are translucent. The caller's image is left unchanged.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 1000, so greys keep their value. For example (200, 100, 50)
            // gives (59800 + 58700 + 5700) / 1000 = 124.
            const int l = (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
            line[x] = qRgba(l, l, l, qAlpha(p));
        }
    }
    return grey;
}

// Does not create the output directory, which must exist beforehand.
bool ArtPreview::Save(const QImage& image, const QString& name) const {
    const QString path = out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Writes the sheet twice, in colour and in grey. A sheet without files writes nothing and counts
// as success.
bool ArtPreview::DrawSheet(const Sheet& sheet) {
    if (sheet.files.isEmpty()) {
        return true;
    }
    // Every picture keeps its aspect; a row is as tall as its tallest cell.
    const int cols = std::max(1, std::min(sheet.columns, static_cast<int>(sheet.files.size())));
    // Rounds up so a partly filled last row gets its space: 23 files in 10 columns make (23 + 9) /
    // 10 = 3 rows.
    const int rows = (static_cast<int>(sheet.files.size()) + cols - 1) / cols;
    // One aspect, the tallest in the whole sheet, sets the height of all rows and keeps the grid
    // regular. It starts at 0.2 so that very flat pictures still get some height.
    double maxAspect = 0.2;
    for (const QString& f : sheet.files) {
        const QSizeF s = NaturalSize(f);
        maxAspect = std::max(maxAspect, s.height() / std::max(1.0, s.width()));
    }
    int cellW = 0;
    int blockH = 0;
    // Widths 48 and 96 with a largest aspect of 1.5 give a cell 58 + 106 = 164 wide and a picture
    // block 144 high. The gap is already part of the cell width.
    for (int w : sheet.widths) {
        cellW += w + kPad;
        blockH = std::max(blockH, static_cast<int>(std::ceil(w * maxAspect)));
    }
    // Leaves room for the file name under very small pictures.
    cellW = std::max(cellW, 70);
    const int cellH = blockH + kLabelHeight + kPad;
    const int width = kPad + cols * cellW;
    const int height = kTitleHeight + rows * cellH + kPad;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = p.font();
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(kLabel);
    p.drawText(QRectF(kPad, 4, width - 2 * kPad, kTitleHeight - 6), Qt::AlignLeft | Qt::AlignVCenter,
               sheet.title);
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < sheet.files.size(); ++i) {
        const QString& file = sheet.files.at(i);
        const int cx = kPad + (i % cols) * cellW;
        const int cy = kTitleHeight + (i / cols) * cellH;
        const QSizeF natural = NaturalSize(file);
        int x = cx;
        for (int w : sheet.widths) {
            // Render to a pixel grid of exactly the target width, as the phone would.
            const double h = w * natural.height() / std::max(1.0, natural.width());
            // The height is rounded up so the last partial pixel row is not cut off, while the
            // target below keeps the exact height and with it the aspect.
            QImage cell(w, static_cast<int>(std::ceil(h)), QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            {
                // The inner block ends this painter before the finished cell is copied onto the
                // sheet.
                QPainter cp(&cell);
                cp.setRenderHint(QPainter::Antialiasing);
                const QRectF target(0, 0, w, h);
                // Drawn first so that it lies beneath the picture, and stretched to that picture's
                // size.
                if (!sheet.under.isEmpty()) {
                    DrawSvg(cp, sheet.under, target);
                }
                DrawSvg(cp, file, target);
            }
            p.drawImage(x, cy, cell);
            x += w + kPad;
        }
        p.setPen(kLabel);
        // Placed below the tallest possible picture instead of this one, so the labels of a row
        // line up.
        p.drawText(QRectF(cx, cy + blockH + 1, cellW - 4, kLabelHeight), Qt::AlignLeft | Qt::AlignTop,
                   QFileInfo(file).completeBaseName());
    }
    // Painting has to be finished before the image is saved and converted.
    p.end();
    bool ok = Save(image, sheet.name);
    // Save stands before the && so that the grey copy is still written when the colour one failed.
    ok = Save(Greyscale(image), sheet.name + QStringLiteral("_grey")) && ok;
    return ok;
}

bool ArtPreview::RenderSheet(const QString& name) {
    for (const Sheet& s : sheets) {
        if (s.name == name) {
            return DrawSheet(s);
        }
    }
    std::fprintf(stderr, "no sheet %s\n", qPrintable(name));
    return false;
}

// Returns a null image when the layout file cannot be opened. tileWidth is the width of a tile in
// output pixels and sets the scale of the whole picture; the seed fixes which faces are dealt.
QImage ArtPreview::CastleImage(int layoutId, double tileWidth, bool shaded, int seed) {
    QFile file(assets + QStringLiteral("/LayoutSO/Layout_%1.json").arg(layoutId));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no layout %d\n", layoutId);
        return {};
    }
    const QJsonArray grid =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("boardLayout")).toArray();
    const int sizeX = static_cast<int>(grid.size());
    const int sizeY = sizeX > 0 ? static_cast<int>(grid.at(0).toArray().size()) : 0;
    // Gives the number of tiles stacked on a cell, with x as the outer index of the grid. Cells
    // outside it count as 0, so the neighbour tests further down need no edge checks.
    auto height = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= sizeX || y >= sizeY) {
            return 0;
        }
        return grid.at(x).toArray().at(y).toInt();
    };

    const QJsonObject tile =
        manifest.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("tile")).toObject();
    const QJsonArray box = tile.value(QStringLiteral("box")).toArray();
    const QJsonArray pitch = tile.value(QStringLiteral("pitch")).toArray();
    const QJsonArray floorOffset = tile.value(QStringLiteral("floorOffset")).toArray();
    const double boxW = box.at(0).toDouble();
    const double boxH = box.at(1).toDouble();
    const double scale = tileWidth / boxW;

    const QJsonObject castles = manifest.value(QStringLiteral("castles")).toObject();
    const QJsonObject castle = castles.value(QString::number(layoutId)).toObject();
    const QJsonArray plinthRect = castle.value(QStringLiteral("plinthRect")).toArray();
    const QJsonArray origin = castle.value(QStringLiteral("slotOrigin")).toArray();
    const QJsonArray canvas = castle.value(QStringLiteral("size")).toArray();
    const double canvasW = canvas.at(0).toDouble();
    const double canvasH = canvas.at(1).toDouble();

    QImage image(static_cast<int>(canvasW * scale), static_cast<int>(canvasH * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, positions are in manifest units and the painter turns them into pixels.
    p.scale(scale, scale);
    DrawSvg(p, castle.value(QStringLiteral("plinth")).toString(),
            QRectF(plinthRect.at(0).toDouble(), plinthRect.at(1).toDouble(), plinthRect.at(2).toDouble(),
                   plinthRect.at(3).toDouble()));

    const QJsonObject match = manifest.value(QStringLiteral("match")).toObject();
    QStringList faces;
    for (const char* key :
         {"baseMerchant", "baseSoldier", "baseFarmer", "baseSeason", "baseWind", "baseDragon"}) {
        faces += ToStrings(match.value(QLatin1String(key)));
    }
    std::vector<QString> deck;
    // Four copies of a face go into the deck before shuffling.
    for (const QString& f : faces) {
        for (int c = 0; c < 4; ++c) {
            deck.push_back(f);
        }
    }
    QRandomGenerator rng(static_cast<quint32>(seed));
    std::shuffle(deck.begin(), deck.end(), rng);

    const QJsonObject shadows = tile.value(QStringLiteral("shadows")).toObject();
    const QJsonArray shading = manifest.value(QStringLiteral("shadingColors")).toArray();
    const double alphaByLevel[] = {1.0, 0.75, 0.5};
    const QString body = match.value(QStringLiteral("normalSprite")).toString();
    const QString back = match.value(QStringLiteral("backSprite")).toString();

    // Floors count from 0, so a tallest stack of 3 makes this 2.
    int topFloor = 0;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            topFloor = std::max(topFloor, height(x, y) - 1);
        }
    }
    size_t next = 0;
    // Floors are painted from the bottom up because higher tiles must cover lower ones.
    for (int z = 0; z < 3; ++z) {
        // The level is the distance below the top floor. With topFloor 2, floors 0, 1 and 2 get
        // levels 2, 1 and 0, so the lowest is the most faded; unshaded images use level 0
        // throughout.
        const int level = shaded ? std::max(0, topFloor - z) : 0;
        for (int y = 0; y < sizeY; ++y) {
            for (int x = 0; x < sizeX; ++x) {
                if (height(x, y) <= z) {
                    continue;
                }
                // With an origin of 10, a pitch of 40 and a floor offset of 3, column 2 on floor 1
                // starts at 10 + 80 + 3 = 93.
                const QRectF r(
                    origin.at(0).toDouble() + x * pitch.at(0).toDouble() + z * floorOffset.at(0).toDouble(),
                    origin.at(1).toDouble() + y * pitch.at(1).toDouble() + z * floorOffset.at(1).toDouble(),
                    boxW, boxH);
                const bool covered = height(x, y) > z + 1;
                // Covered tiles show their back, like the game hides what lies below.
                const QString face = covered ? back : deck[next % deck.size()];
                // Covered tiles use up a deck position as well, although they show the back. The
                // modulo above starts the deck again when the castle has more tiles than it holds.
                ++next;
                // Composed at twice the output size and fitted into the tile's rectangle when
                // drawn.
                QImage layer(static_cast<int>(boxW * scale * 2), static_cast<int>(boxH * scale * 2),
                             QImage::Format_ARGB32_Premultiplied);
                layer.fill(Qt::transparent);
                {
                    QPainter lp(&layer);
                    lp.setRenderHint(QPainter::Antialiasing);
                    const QRectF lr(0, 0, layer.width(), layer.height());
                    DrawSvg(lp, shadows.value(QStringLiteral("ground")).toString(), lr);
                    // The body gets its own image so the tint does not touch the ground shadow
                    // below it or the face above it.
                    QImage bodyImage(layer.size(), QImage::Format_ARGB32_Premultiplied);
                    bodyImage.fill(Qt::transparent);
                    {
                        QPainter bp(&bodyImage);
                        bp.setRenderHint(QPainter::Antialiasing);
                        DrawSvg(bp, body, lr);
                    }
                    Tint(bodyImage, ParseColor(shading.at(level)));
                    lp.drawImage(0, 0, bodyImage);
                    DrawSvg(lp, face, lr);
                    // The neighbour shades this tile if it has a tile on the next floor up. On
                    // floor 0 a neighbour stacked 2 high does (2 > 1), one stacked 1 high does
                    // not.
                    if (height(x, y - 1) > z + 1) {
                        DrawSvg(lp, shadows.value(QStringLiteral("upper")).toString(), lr);
                        DrawSvg(lp, shadows.value(QStringLiteral("both")).toString(), lr);
                    }
                    if (height(x - 1, y) > z + 1) {
                        DrawSvg(lp, shadows.value(QStringLiteral("righter")).toString(), lr);
                        DrawSvg(lp, shadows.value(QStringLiteral("both2")).toString(), lr);
                    }
                }
                // Opacity is applied to the composed tile as a whole; applied to its parts, the
                // body would show through the face. It is set back so that it affects this tile
                // alone.
                p.setOpacity(alphaByLevel[level]);
                p.drawImage(r, layer);
                p.setOpacity(1.0);
            }
        }
    }
    p.end();
    return image;
}

// Writes four pictures: phone size, large, large without shading, and a grey copy of the large
// one.
bool ArtPreview::RenderCastle(int layoutId) {
    const QString name = QStringLiteral("castle_%1").arg(layoutId);
    // Phone size: a castle about 360 px wide, as on a portrait phone.
    const QJsonObject castle =
        manifest.value(QStringLiteral("castles")).toObject().value(QString::number(layoutId)).toObject();
    // Stops here because the castle's width is used as a divisor below.
    if (castle.isEmpty()) {
        std::fprintf(stderr, "no castle %d in the manifest\n", layoutId);
        return false;
    }
    const double canvasW = castle.value(QStringLiteral("size")).toArray().at(0).toDouble();
    const double boxW = manifest.value(QStringLiteral("geometry"))
                            .toObject()
                            .value(QStringLiteral("tile"))
                            .toObject()
                            .value(QStringLiteral("box"))
                            .toArray()
                            .at(0)
                            .toDouble();
    // Makes the whole canvas 360 pixels wide. With a box of 60 and a canvas of 900 the tile is 24
    // pixels, the scale 24 / 60 = 0.4, and 900 * 0.4 = 360.
    const double phoneTile = 360.0 * boxW / canvasW;
    // The three images share one seed, so they show the same deal and differ only in size or
    // shading.
    const QImage phone = CastleImage(layoutId, phoneTile, true, layoutId + 1);
    const QImage large = CastleImage(layoutId, 64.0, true, layoutId + 1);
    const QImage flatLit = CastleImage(layoutId, 64.0, false, layoutId + 1);
    if (phone.isNull() || large.isNull()) {
        return false;
    }
    bool ok = Save(phone, name + QStringLiteral("_phone"));
    ok = Save(large, name) && ok;
    ok = Save(flatLit, name + QStringLiteral("_unshaded")) && ok;
    ok = Save(Greyscale(large), name + QStringLiteral("_grey")) && ok;
    return ok;
}

namespace {

// Global because Qt's message handler is a plain function that cannot carry state. It is not
// reset, so callers compare it before and after.
int g_warnings = 0;

// Counts warnings and worse, and drops debug and info messages. It prints with fprintf because
// Qt's own logging would call this handler again.
void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++g_warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Searches to any depth and keeps values that look like sprite paths; object keys are not
// examined.
void CollectPaths(const QJsonValue& value, QStringList& out) {
    if (value.isString()) {
        const QString s = value.toString();
        if (s.startsWith(QLatin1String("Sprites/")) && s.endsWith(QLatin1String(".svg"))) {
            out << s;
        }
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray()) {
            CollectPaths(v, out);
        }
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            CollectPaths(it.value(), out);
        }
    }
}

}  // namespace

// Draws the listed pictures onto a small scratch image, since problems may show only on loading or
// drawing. An empty list counts as failure, so a manifest without pictures cannot pass.
bool ArtPreview::Check() {
    QStringList files;
    for (const char* section : {"match", "menu", "extra", "castles", "geometry"}) {
        CollectPaths(manifest.value(QLatin1String(section)), files);
    }
    // A picture may be named in several sections; it is drawn and counted once.
    files.removeDuplicates();
    // Installed before the first draw because that is when an uncached file is loaded, and its
    // warnings must be counted too. The previous handler is put back after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
    QImage probe(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (const QString& file : files) {
        const int before = g_warnings;
        probe.fill(Qt::transparent);
        QPainter p(&probe);
        DrawSvg(p, file, QRectF(0, 0, 64, 64));
        p.end();
        // Comparing with the count taken before the draw ties the warnings to this file.
        if (g_warnings != before) {
            std::fprintf(stderr, "warnings while drawing %s\n", qPrintable(file));
        }
    }
    qInstallMessageHandler(previous);
    std::printf("%lld pictures checked, %d missing or invalid, %d warnings\n",
                static_cast<long long>(files.size()), missing, g_warnings);
    return missing == 0 && g_warnings == 0 && !files.isEmpty();
}

// Goes on after a failure so that one run reports as much as possible.
bool ArtPreview::RenderAll() {
    bool ok = true;
    for (const Sheet& s : sheets) {
        ok = DrawSheet(s) && ok;
    }
    const QJsonObject castles = manifest.value(QStringLiteral("castles")).toObject();
    for (auto it = castles.begin(); it != castles.end(); ++it) {
        // A castle without a layout file is skipped and does not count as a failure.
        if (QFile::exists(assets + QStringLiteral("/LayoutSO/Layout_%1.json").arg(it.key()))) {
            ok = RenderCastle(it.key().toInt()) && ok;
        }
    }
    // Sheets with gaps are still saved successfully, so ok alone would not reveal a missing
    // picture.
    if (missing > 0) {
        std::fprintf(stderr, "%d pictures missing or invalid\n", missing);
        return false;
    }
    return ok;
}
