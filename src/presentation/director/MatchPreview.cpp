#include "presentation/director/MatchPreview.h"

#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Templates.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {

Rules::TavRulesConfig MatchPreview::DefaultConfig() {
    constexpr int kSeed = 20261229;
    constexpr int kBaseLayout2P = 12;
    return Rules::TavRulesConfig::Make(kSeed, 2, 0, 1, kBaseLayout2P, 0, 0);
}

MatchPreview::MatchPreview(QQuickItem& sceneRoot, Rules::TavRulesConfig config)
    : QObject(&sceneRoot), rules(std::make_unique<Rules::TavRules>(config)) {
    (void)rules->Prepare();
    TavCentralBoardManager::SceneParts parts;
    parts.holder = Platform::FindItem(&sceneRoot, "castleHolder");
    parts.pickedSlots = {Platform::FindItem(&sceneRoot, "pickedSlot0"),
                         Platform::FindItem(&sceneRoot, "pickedSlot1")};
    parts.shrineCounter = Platform::FindItem(&sceneRoot, "shrineCounter");
    castle = new TavCentralBoardManager(parts, this);
    const auto& layout = rules->BoardLayout();
    // Every seat of a preview counts as a person at the table, so the castle shows the
    // shading a player about to pick sees.
    castle->Init(config.boardLayoutId, layout.SizeX(), layout.SizeY(), {}, [](int) { return true; });
    if (auto* holder = Platform::FindItem(&sceneRoot, "additionalsHolder")) {
        auto view = Platform::Runtime::Instance()->GetTemplates().Instantiate(
            Widgets::TavGraphicHelper::GetAdditionals(), holder);
        if (auto* item = view.Get()) {
            additionals = new TavCentralBoardAdditionals(*item);
        }
    }
    const auto snapshot = rules->CreateSnapshot();
    castle->SetCurrentPlayerUI(*snapshot);
    castle->SetCentralBoardShrineCounter(*snapshot);
    if (additionals) {
        additionals->ActivateShrine(snapshot->IsPossible(Rules::CauseId::ShrinePickClosure));
        additionals->ActivateDiscard(snapshot->IsPossible(Rules::CauseId::DiscardPickClosure));
    }
    build = Platform::Scheduler::Current()->Start(this, castle->ApplyCentralBoardGraphic(snapshot, true));
}

}  // namespace Tav::Presentation
