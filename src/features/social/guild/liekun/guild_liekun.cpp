/*
 * Ties the hunting ground's parts to the rest of the client: the guild window's page, the boss
 * list window, the follow panel and the scene logic. A scene push ends in OnSceneInfo, which has
 * the panel read the model again and hands the return times to the scene logic. The tour and the
 * console come in through ShowSampleFollow, which writes a sample into that same model, and
 * showing_sample_ tells the two sources apart.
 */
#include "features/social/guild/liekun/guild_liekun.h"

#include <functional>

#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_part.h"
#include "features/social/guild/liekun/guild_liekun_page.h"
#include "features/social/guild/liekun/liekun_boss_list_view.h"
#include "features/social/guild/liekun/liekun_follow.h"
#include "features/social/guild/liekun/liekun_rules.h"
#include "features/social/guild/liekun/liekun_scene_logic.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kFollowStop = "LieKunFollow";
// The sample zone of the tour's panel, and how far off its bosses' returns lie, in seconds.
constexpr int kSampleZone = 1;
// A zero stays zero and means no wait; 125 is 2 minutes 5 seconds and 3725 is 1 hour 2 minutes 5
// seconds, so the sample has a wait on either side of an hour.
constexpr int64_t kSampleReturns[] = {0, 125, 0, 3725, 0};

}  // namespace

GuildLieKun::GuildLieKun(GuildData& data, GuildActivities& activities)
    : data_(data),
      activities_(activities),
      boss_list_view_(std::make_unique<LieKunBossListView>(data)),
      follow_(std::make_unique<LieKunFollow>(data)) {
  // The registrations refer to the two views, so they come after the initializer list has built
  // them. scope_ is the last member and is destroyed first, while the views still stand.
  RegisterPages();
  scope_ += SceneLogic::Register<LieKunSceneLogic>(SceneType::CROSS_LIEKUN);
  scope_ += activities_.liekun_scene_info_arrived.Connect(
      [this](const SCCrossLieKunFBSceneInfo& info) { OnSceneInfo(info); });
}

// Defined here because the header only declares the view classes, and unique_ptr cannot delete an
// incomplete type.
GuildLieKun::~GuildLieKun() = default;

void GuildLieKun::RegisterPages() {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Guild),
      GuildView::Tab(GuildViewIndex::LK, PageOf<GuildLieKunPage>(std::ref(data_)),
                     {{"guild_liekun_ui_cfg", "layout_liekun"}}, RemindId::guild_liekun));
  scope_ += AddGuildTourStop("GuildLieKunPage", GuildViewIndex::LK);
  scope_ += Tour::Add(*boss_list_view_);
  scope_ += FunOpen::Instance().RegisterRoute(boss_list_view_->Name(), *boss_list_view_);
  scope_ += Tour::Add(
      std::string(kFollowStop), [this] { ShowSampleFollow(); }, 0, [this] { CloseLieKunFollow(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      kFollowRoute, [this](std::optional<int>, const RouteParams&) { ShowSampleFollow(); });
}

void GuildLieKun::OpenLkBossListView() { boss_list_view_->Open(); }

void GuildLieKun::OpenLieKunFollow() { follow_->Init(); }

void GuildLieKun::CloseLieKunFollow() { follow_->DestroyTaskView(); }

// The model has the push already; the panel and the scene's count-down follow it.
void GuildLieKun::OnSceneInfo(const SCCrossLieKunFBSceneInfo& info) {
  showing_sample_ = false;
  follow_->FlushBossInfo();
  // The current scene may run another logic; the cast then gives null and only the panel is
  // refreshed.
  auto* logic = dynamic_cast<LieKunSceneLogic*>(&Scene::Instance().GetSceneLogic());
  if (logic != nullptr) logic->SetLieKunViewTime(info.boss_next_flush_timestamp);
}

// A real push replaces the sample; until one comes, each showing starts the sample afresh.
void GuildLieKun::ShowSampleFollow() {
  if (showing_sample_ || data_.GetCrossLieKunFBSceneInfo().boss_id.empty()) {
    CrossLieKunInfo sample{.is_main_live_flag = 1, .zone = kSampleZone};
    const int64_t now = TimeCtrl::GetServerSeconds();
    // Without a row for the zone the sample keeps an empty boss list, and the panel comes up with
    // no rows.
    if (const CrossLieKunZoneRow* zone = data_.GetOneBosscfgByZone(kSampleZone)) {
      sample.boss_id.assign(zone->boss_ids.begin(), zone->boss_ids.end());
    }
    // Cleared so that the returns start at index 0, whatever a default info holds. With now at
    // 1000 they become 0, 1125, 0, 4725, 0.
    sample.boss_next_flush_timestamp.clear();
    for (const int64_t seconds : kSampleReturns) {
      sample.boss_next_flush_timestamp.push_back(seconds > 0 ? now + seconds : 0);
    }
    data_.SetCrossLieKunFBSceneInfo(std::move(sample));
    showing_sample_ = true;
  }
  // Init does nothing while a panel stands, so the old one has to go first for the new one to be
  // built.
  CloseLieKunFollow();
  OpenLieKunFollow();
}

}  // namespace corvanth
