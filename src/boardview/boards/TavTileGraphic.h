#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/ViewRef.h"
#include "rules/CellIndex.h"
#include "rules/Tiles.h"

namespace Tav::Platform {
class Animator;
class TapArea;
class Templates;
}  // namespace Tav::Platform

namespace Tav::BoardView {

// Seconds the alternate drapes wait before they show or hide: the shrine lands first.
inline constexpr double kAlternateDrapesDelay = 1.1;
// Seconds a local player's shading fade lasts; other seats' changes apply at once.
inline constexpr double kLocalShadingFade = 0.25;

// The view of one tile or shrine wherever it stands: castle, picked and side slots, player
// boards, ghosts. It lives as a child of its template's root item, so a handle to it reads
// empty the moment the view is destroyed.
class TavTileGraphic : public QObject {
    Q_OBJECT
  public:
    enum class ShadingLevels { NoShading = 0, SoftShading = 1, MediumShading = 2, Hinted = 3 };

    // Instantiates a tile or shrine template under parent and attaches a tile view to it.
    static Platform::ViewRef<TavTileGraphic> Create(Platform::Templates& templates, const QString& path,
                                                    QQuickItem* parent);
    explicit TavTileGraphic(QQuickItem& root);

    Rules::CellIndex index{-1, -1, -1};

    [[nodiscard]] QQuickItem* Item() const { return root.Get(); }
    [[nodiscard]] Platform::Animator* GetAnimator() const {
        animatorUsed = animatorUsed || animator != nullptr;
        return animator;
    }
    [[nodiscard]] Platform::TapArea* Button() const { return button; }
    // Whether the animator was ever handed out; until then it rests in its initial state.
    [[nodiscard]] bool IsAnimatorUsed() const { return animatorUsed; }
    // Sets a bool that its animator knows; a template whose clips have no such bool is left alone.
    void SetAnimatorBool(const char* name, bool value) const;

    // The object's own active flag, whatever its parents show.
    [[nodiscard]] bool IsActiveSelf() const;
    void SetActive(bool active);

    void Init(Rules::TileId id, bool instaIdle);
    void PutBackSprites();
    // Covered tiles show no face: a player cannot read what lies below.
    void SetFaceShown(bool shown);
    [[nodiscard]] QString FaceSprite() const { return faceSprite; }

    void SetNormalSprite();
    void SetConfirmSprite();
    void SetNormalTargetGraphic();
    void SetPlaceTargetGrahic();
    void SetHint(bool active);
    [[nodiscard]] bool IsHinted() const { return hinted; }

    void SetShading(ShadingLevels level, bool isLocal);
    // For a view still hidden (a castle being built): it must come out already shaded.
    void SetShadingAtOnce(ShadingLevels level);
    Platform::Routine LerpColor(QColor a, QColor b, double duration, double alphaFactor);
    [[nodiscard]] QColor ShadeColor() const { return shadeColor; }
    // A colour the body's picture is multiplied by on top of its shading: the castle's
    // floors below the one to pick from. White leaves the body as shaded.
    void SetFloorTint(const QColor& tint);
    [[nodiscard]] QColor FloorTint() const { return floorTint; }
    // The colour the body is drawn in: the shading times the floor's tint, per 8-bit channel.
    [[nodiscard]] static QColor BodyColor(const QColor& shade, const QColor& tint);
    [[nodiscard]] double ShadingAlpha() const;

    // Contact shadows by name: "upperShadow", "righterShadow", "bothShadow", "bothShadow2",
    // "groundShadow". A template without that image ignores the call.
    [[nodiscard]] bool HasShadow(const char* name) const;
    void SetShadow(const char* name, bool on);
    [[nodiscard]] bool IsShadowOn(const char* name) const;
    // The ground shadow always shows; the upper and righter ones show when `casts` says the
    // place one floor up behind or to the right holds a tile that throws one.
    void CastShadows(const std::function<bool(Rules::CellIndex)>& casts);

    void SetDrapes(int playerId, int z);
    void InstaActivateAlternateDrapes(bool enable);
    Platform::Routine ActivateAlternateDrapes(bool enable);
    void SetShrineScore(int score);
    [[nodiscard]] int ShrineScoreDigit() const { return shrineDigit; }
    [[nodiscard]] double AlternateFrontDrapeHeight() const;

    void SetCheckMark(bool shown);
    // The points a finished set earned, on the badge of its first tile.
    void SetConsolidationScore(int points, bool shown);

  private:
    void IndexParts(QQuickItem& item);
    [[nodiscard]] QQuickItem* Part(const char* name) const;
    void SetPicture(const char* name, const QString& path) const;
    void ShowShade(const QColor& from, const QColor& to, double blend);

    Platform::ViewRef<QQuickItem> root;
    // The template's named items: its parts never change once it is made.
    std::vector<std::pair<QString, QPointer<QQuickItem>>> parts;
    Platform::RoutineHandle fade;
    Platform::Animator* animator = nullptr;
    Platform::TapArea* button = nullptr;
    QString faceSprite;
    QColor shadeColor = Qt::white;
    QColor floorTint = Qt::white;
    // Handed out at least once: its state may be other than the initial one.
    mutable bool animatorUsed = false;
    bool hinted = false;
    int shrineDigit = 0;
};

}  // namespace Tav::BoardView
