/*
 * Drives one tile's or shrine's picture by writing properties on its template's root item and on
 * named items inside it. The named items are indexed once at construction, and a part that a
 * template lacks is skipped, so tiles and shrines share the same calls. The face, the body and the
 * shade are separate: the body's picture is drawn in the shading colour times the floor tint, and
 * whatever changes one of the three has to redraw the shade. Shading changes run through a single
 * fade routine, which a newer shading stops first. Shadows, drapes and score badges are set
 * directly on their parts.
 */
#include "boardview/boards/TavTileGraphic.h"

#include <algorithm>
#include <array>

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "widgets/NumberSprites.h"

namespace Tav::BoardView {
namespace {

// Opacity of the canvas group, indexed by ShadingLevels: soft shading fades to 0.75 and medium to
// 0.5, while a hinted tile stays as opaque as an unshaded one.
constexpr std::array<double, 4> kAlphaByLevel = {1.0, 0.75, 0.5, 1.0};
// Heights of the alternate front drape by the shrine's score 1..3, in the template's units.
constexpr std::array<double, 4> kDrapeHeightByScore = {0, 98, 142, 183};

}  // namespace

// Answers an empty handle when the template can't be instantiated. Otherwise the new view is a
// QObject child of the item, which owns and deletes it, so callers must not delete it themselves.
Platform::ViewRef<TavTileGraphic> TavTileGraphic::Create(Platform::Templates& templates, const QString& path,
                                                         QQuickItem* parent) {
    auto item = templates.Instantiate(path, parent);
    if (!item) {
        return {};
    }
    return new TavTileGraphic(*item.Get());
}

TavTileGraphic::TavTileGraphic(QQuickItem& view) : QObject(&view), root(&view) {
    animator = Platform::FindChild<Platform::Animator>(&view, "animator");
    button = Platform::FindChild<Platform::TapArea>(&view, "button");
    IndexParts(view);
}

// Walks the item tree depth first and takes each child before its own descendants. The root's own
// name is not indexed, and unnamed items are passed over though their children are still searched.
void TavTileGraphic::IndexParts(QQuickItem& item) {
    // The first of a name wins, as a search from the root would find it.
    for (QQuickItem* child : item.childItems()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && std::none_of(parts.begin(), parts.end(),
                                            [&name](const auto& part) { return part.first == name; })) {
            parts.emplace_back(name, child);
        }
        IndexParts(*child);
    }
}

QQuickItem* TavTileGraphic::Part(const char* name) const {
    // Looked up by the index made at creation: a search through the tile's animations for each
    // shadow and shade, on every tile at every consequence, cost whole frames.
    const QLatin1String wanted(name);
    for (const auto& [partName, part] : parts) {
        if (partName == wanted) {
            // The index holds guarded pointers, so a part destroyed since then reads as null, and
            // the callers' one null check covers both a missing and a destroyed part.
            return part.data();
        }
    }
    return nullptr;
}

void TavTileGraphic::SetPicture(const char* name, const QString& path) const {
    if (auto* part = Part(name)) {
        part->setProperty("source", ArtUrl(path));
    }
}

bool TavTileGraphic::IsActiveSelf() const {
    auto* item = root.Get();
    return item && item->property("active").toBool();
}

// Going through GetAnimator() marks the animator as used even when it doesn't know the bool, so a
// later Init on an active view writes instaIdle whatever its value.
void TavTileGraphic::SetAnimatorBool(const char* name, bool value) const {
    if (auto* known = GetAnimator(); known && known->HasBool(name)) {
        known->SetBool(name, value);
    }
}

void TavTileGraphic::SetActive(bool active) {
    if (auto* item = root.Get()) {
        item->setProperty("active", active);
    }
}

// Gives the view its tile's faces and turns it face up again after PutBackSprites. An inactive
// view leaves its animator alone but still takes the faces.
void TavTileGraphic::Init(Rules::TileId id, bool instaIdle) {
    // A view whose animator nobody has asked for rests in its still initial state, where a false
    // instaIdle changes nothing: left alone, its clips need not be made.
    if (IsActiveSelf() && animator && (instaIdle || animatorUsed)) {
        // The condition above reads the member and not GetAnimator(), which would count the mere
        // check as a use.
        animatorUsed = true;
        animator->SetBool("instaIdle", instaIdle);
    }
    const auto type = Rules::TileEnumExt::GetTileType(id);
    const int value = Rules::TileEnumExt::GetTileValue(id);
    // A shrine or an empty place has no face: the tables answer the empty path.
    faceSprite = Atlas().GetTileSprite(type, value, false);
    if (auto* item = root.Get()) {
        item->setProperty("faceSource", ArtUrl(faceSprite));
        item->setProperty("spiritFaceSource", ArtUrl(Atlas().GetTileSprite(type, value, true)));
        item->setProperty("faceDown", false);
    }
}

// FaceSprite() answers the plain back from here on, until the next Init sets a face.
void TavTileGraphic::PutBackSprites() {
    const auto& tables = Atlas().Tables();
    if (auto* item = root.Get()) {
        item->setProperty("faceSource", ArtUrl(tables.At("backSprite", 0)));
        item->setProperty("spiritFaceSource", ArtUrl(tables.At("backSpriteSpirit", 0)));
        item->setProperty("faceDown", true);
    }
    faceSprite = tables.At("backSprite", 0);
}

void TavTileGraphic::SetFaceShown(bool shown) {
    if (auto* item = root.Get()) {
        item->setProperty("faceShown", shown);
    }
}

void TavTileGraphic::SetNormalSprite() {
    if (auto* item = root.Get()) {
        item->setProperty("pressedSprite", item->property("normalPressed"));
    }
}

void TavTileGraphic::SetConfirmSprite() {
    if (auto* item = root.Get()) {
        item->setProperty("pressedSprite", item->property("selectedPressed"));
    }
}

void TavTileGraphic::SetNormalTargetGraphic() {
    if (auto* item = root.Get()) {
        item->setProperty("placeTarget", false);
    }
}

void TavTileGraphic::SetPlaceTargetGrahic() {
    if (auto* item = root.Get()) {
        item->setProperty("placeTarget", true);
    }
}

// A template without the target graphic can't be hinted: the call leaves its body picture and
// IsHinted() as they were.
void TavTileGraphic::SetHint(bool active) {
    auto* item = root.Get();
    if (!item || !Part("normalTargetGraphic")) {
        return;
    }
    hinted = active;
    const auto& tables = Atlas().Tables();
    item->setProperty("bodySprite", tables.At(active ? "hintSprite" : "normalSprite", 0));
    // The shade pictures are made from bodySprite, so they must be built again after it changes,
    // or the old body would stay on screen.
    ShowShade(shadeColor, shadeColor, 0);
}

double TavTileGraphic::ShadingAlpha() const {
    auto* group = Part("canvasGroup");
    return group ? group->opacity() : 1.0;
}

// Does nothing on an inactive view; a hidden one has to use SetShadingAtOnce instead.
void TavTileGraphic::SetShading(ShadingLevels level, bool isLocal) {
    if (!IsActiveSelf()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(level);
    const auto& shading = Colors().shadingColors;
    const QColor target = slot < shading.size() ? shading[slot] : QColor(Qt::white);
    // Started on this view, so the fade ends with it; its first step runs here, and a fade
    // without length is done before the call returns.
    // A newer shading wins: an older fade left running would end on its own colour.
    fade.Stop();
    // The fade starts from shadeColor, which holds the last colour a stopped fade reached, so a
    // change of level midway goes on from what is shown without a jump.
    fade = Platform::Scheduler::Current()->Start(
        this, LerpColor(shadeColor, target, isLocal ? kLocalShadingFade : 0.0, kAlphaByLevel[slot]));
}

void TavTileGraphic::SetShadingAtOnce(ShadingLevels level) {
    const auto slot = static_cast<std::size_t>(level);
    const auto& shading = Colors().shadingColors;
    fade.Stop();
    shadeColor = slot < shading.size() ? shading[slot] : QColor(Qt::white);
    ShowShade(shadeColor, shadeColor, 0);
    if (auto* group = Part("canvasGroup")) {
        group->setOpacity(kAlphaByLevel[slot]);
    }
}

// Hands the item two tinted copies of the body and how far to blend from the first to the second.
// A steady colour is passed as both ends with a blend of 0.
void TavTileGraphic::ShowShade(const QColor& from, const QColor& to, double blend) {
    auto* item = root.Get();
    if (!item) {
        return;
    }
    const QString body = item->property("bodySprite").toString();
    item->setProperty("shadeFrom", TintedArtUrl(body, BodyColor(from, floorTint)));
    item->setProperty("shadeTo", TintedArtUrl(body, BodyColor(to, floorTint)));
    item->setProperty("shadeBlend", blend);
}

// Multiplies each channel and rounds to the nearest: 200 times 128 gives (25600 + 127) / 255 =
// 100. A white tint returns the shade unchanged. The alpha comes from the shade alone.
QColor TavTileGraphic::BodyColor(const QColor& shade, const QColor& tint) {
    const auto times = [](int a, int b) { return (a * b + 127) / 255; };
    return QColor(times(shade.red(), tint.red()), times(shade.green(), tint.green()),
                  times(shade.blue(), tint.blue()), shade.alpha());
}

void TavTileGraphic::SetFloorTint(const QColor& tint) {
    if (tint == floorTint) {
        return;
    }
    floorTint = tint;
    // A running fade draws the new tint in its next frame.
    if (!fade.IsRunning()) {
        ShowShade(shadeColor, shadeColor, 0);
    }
}

// Fades colour and opacity together over duration seconds. With a duration of 0 the loop never
// runs, and the end values are set without waiting for a frame.
Platform::Routine TavTileGraphic::LerpColor(QColor a, QColor b, double duration, double alphaFactor) {
    auto* group = Part("canvasGroup");
    const double startAlpha = group ? group->opacity() : 1.0;
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    double timer = 0;
    // The picture is multiplied by the colour, so a blend of two tinted pictures is the
    // picture tinted by the blended colour: two cached images instead of one per frame.
    while (timer < duration) {
        // Starts at 0 and stays below 1: with 0.1 s frames a 0.25 s fade draws 0, 0.4 and 0.8, and
        // the exact end is set after the loop.
        const double t = timer / duration;
        const auto blend = [t](float from, float to) {
            return static_cast<float>(static_cast<double>(from) + (static_cast<double>(to - from)) * t);
        };
        // Kept up to date in every frame because SetHint and the next SetShading start from this
        // colour.
        shadeColor = QColor::fromRgbF(blend(a.redF(), b.redF()), blend(a.greenF(), b.greenF()),
                                      blend(a.blueF(), b.blueF()));
        ShowShade(a, b, t);
        if (auto* g = Part("canvasGroup")) {
            g->setOpacity(startAlpha + (alphaFactor - startAlpha) * t);
        }
        timer += clock.DeltaTime();
        co_await Platform::NextFrame();
    }
    if (auto* g = Part("canvasGroup")) {
        g->setOpacity(alphaFactor);
    }
    shadeColor = b;
    ShowShade(b, b, 0);
}

bool TavTileGraphic::HasShadow(const char* name) const {
    return Part(name) != nullptr;
}

void TavTileGraphic::SetShadow(const char* name, bool on) {
    if (auto* part = Part(name)) {
        part->setVisible(on);
    }
}

// Reads index, so the view's cell must be set first. A tile at {4, 2, 0} asks about {4, 1, 1} for
// the upper shadow and {3, 2, 1} for the righter one. bothShadow follows the upper answer and
// bothShadow2 the righter.
void TavTileGraphic::CastShadows(const std::function<bool(Rules::CellIndex)>& casts) {
    SetShadow("groundShadow", true);
    if (HasShadow("upperShadow")) {
        const bool on = casts({index.x, index.y - 1, index.z + 1});
        SetShadow("upperShadow", on);
        SetShadow("bothShadow", on);
    }
    if (HasShadow("righterShadow")) {
        const bool on = casts({index.x - 1, index.y, index.z + 1});
        SetShadow("righterShadow", on);
        SetShadow("bothShadow2", on);
    }
}

// An item's visible property reads false while a parent is hidden, so this tells whether the
// shadow can show now, not merely what SetShadow last asked for.
bool TavTileGraphic::IsShadowOn(const char* name) const {
    auto* part = Part(name);
    return part && part->property("visible").toBool();
}

// The floor z chooses only the plain front and back drapes; the back1 and spirit pictures depend
// on the player alone.
void TavTileGraphic::SetDrapes(int playerId, int z) {
    const auto& atlas = Atlas();
    SetPicture("drapeFront", atlas.GetDrapeSpriteFront(playerId, z));
    SetPicture("drapeFrontAlternate", atlas.GetDrapeSpriteFront(playerId, z));
    SetPicture("drapeBack", atlas.GetDrapeSpriteBack(playerId, z));
    SetPicture("drapeBackAlternate", atlas.GetDrapeSpriteBack(playerId, z));
    SetPicture("drapeBack1", atlas.GetDrapeSpriteBack1(playerId));
    SetPicture("drapeBack1Alternate", atlas.GetDrapeSpriteBack1(playerId));
    SetPicture("drapeBack1AlternateSpirit", atlas.GetDrapeSpriteBack1(playerId));
    SetPicture("drapeFrontAlternateSpirit", atlas.GetDrapeSpriteFrontSpirit(playerId));
    SetPicture("drapeBackAlternateSpirit", atlas.GetDrapeSpriteBackSpirit(playerId));
}

void TavTileGraphic::InstaActivateAlternateDrapes(bool enable) {
    if (auto* part = Part("drapeParentObject")) {
        part->setVisible(enable);
    }
}

// Touches the view after the wait, so the routine must not outlive it.
Platform::Routine TavTileGraphic::ActivateAlternateDrapes(bool enable) {
    co_await Platform::Seconds(kAlternateDrapesDelay);
    InstaActivateAlternateDrapes(enable);
}

void TavTileGraphic::SetShrineScore(int score) {
    // Scores above 3 look like 3: a score of 5 shows the digit 3 and a drape 183 high, while a
    // score of 0 gives the drape no height.
    const int s = std::min(score, 3);
    const double height = s > 0 ? kDrapeHeightByScore[static_cast<std::size_t>(s)] : 0.0;
    const auto digit = Widgets::NumberWithSprite(s);
    shrineDigit = digit.digit;
    SetPicture("shrineScore", Atlas().Tables().At("vpSpritesFont", digit.digit));
    // setSize writes both dimensions, so the alternate drapes take their width from the plain
    // front drape, and 0 if the template has none.
    auto* front = Part("drapeFront");
    const double width = front ? front->width() : 0.0;
    for (const char* name : {"drapeFrontAlternate", "drapeFrontAlternateSpirit"}) {
        if (auto* part = Part(name)) {
            part->setSize({width, height});
        }
    }
}

double TavTileGraphic::AlternateFrontDrapeHeight() const {
    auto* part = Part("drapeFrontAlternate");
    return part ? part->height() : 0.0;
}

void TavTileGraphic::SetCheckMark(bool shown) {
    if (auto* part = Part("greenVImage")) {
        part->setVisible(shown);
    }
}

void TavTileGraphic::SetConsolidationScore(int points, bool shown) {
    auto* badge = Part("consolidationScoreParent");
    if (!badge) {
        return;
    }
    badge->setVisible(shown);
    // A hidden badge keeps its old digits; they are written again whenever it is shown.
    if (!shown) {
        return;
    }
    const auto digits = Widgets::NumberWithSprites(points, 2);
    for (int i = 0; i < 2; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (auto* image = Part(i == 0 ? "consolidationDigit0" : "consolidationDigit1")) {
            image->setVisible(digits.shown[slot]);
            image->setProperty("source", ArtUrl(Atlas().Tables().At("vpSpritesFont", digits.digits[slot])));
        }
    }
}

}  // namespace Tav::BoardView
