#include "features/social/guild/realm/guild_realm.h"

#include <functional>
#include <string>

#include "base/timers.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_part.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/realm/guild_jiushedao_fb_follow.h"
#include "features/social/guild/realm/guild_mijing_page.h"
#include "features/social/guild/realm/guild_realm_state.h"
#include "features/social/guild/realm/guild_scene_logics.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kGroundWatchSeconds = 0.25;

}  // namespace

GuildRealm::GuildRealm(GuildData& data, GuildActivities& activities)
    : state_(std::make_unique<GuildRealmState>(data, activities)),
      follow_(std::make_unique<GuildJiuSheDaoFBFollow>(data, *state_)),
      activities_(activities) {
  RegisterPage(data);
  RegisterScenes();
}

GuildRealm::~GuildRealm() = default;

void GuildRealm::OpenGuildJiuSheDaoFBFollowView() { follow_->Open(); }
void GuildRealm::CloseGuildJiuSheDaoFBFollowView() { follow_->Close(); }

void GuildRealm::RegisterPage(GuildData& data) {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Guild),
      GuildView::Tab(GuildViewIndex::MJ, PageOf<GuildMiJingPage>(std::cref(data)),
                     {{"guild_realm_ui_cfg", "layout_mijing"}}, RemindId::guild_open_act));
  // The button follows the realm's opening while the page is open; the pass push redraws it too.
  scope_ += ActivityData::Instance().NotifyActChangeCallback([&data](const ActivityChange& change) {
    if (change.activity_type == ACTIVITY_TYPE::GUILD_FB) data.flush_wanted.Emit(GuildViewIndex::MJ);
  });
  scope_ += AddGuildTourStop("GuildMiJingPage", GuildViewIndex::MJ);
}

void GuildRealm::RegisterScenes() {
  RegisterGuildSceneLogics(scope_);
  scope_ += activities_.jiushedao_info_arrived.Connect([this](const SCJiuSheDaoFBInfo&) {
    if (follow_->IsOpen()) follow_->Flush();
  });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                    [this](SceneType, SceneType new_type) {
                                      WatchTheGround(new_type == SceneType::JIUSHEDAO_FB);
                                    });
  scope_ += FunOpen::Instance().RegisterRoute(follow_->Name(),
                                              [this] { OpenGuildJiuSheDaoFBFollowView(); });
  scope_ += Tour::Add(*follow_, [this] { OpenGuildJiuSheDaoFBFollowView(); });
  // The dungeon runtime is made after the guild, so the panels plug into it before the first
  // scene's logic asks for them.
  PlugIntoDungeons();
  // The watch on the forbidden ground stops while a scene loads, and starts again in it.
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int) {
    PlugIntoDungeons();
    WatchTheGround(false);
  });
}

// On the forbidden ground the server learns where the role stands whenever that changes: a new
// tile that reports what the last one did tells it nothing new, so walking across a platform
// reports it once.
void GuildRealm::WatchTheGround(bool on_ground) {
  ground_watch_.Reset();
  last_reports_.clear();
  if (!on_ground) return;
  ground_watch_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        const Scene& scene = Scene::Instance();
        if (!scene.HasMainRole()) return;
        std::vector<CSJiuSheDaoFBHandler> reports =
            state_->RoleStateAt(scene.GetMainRole().GetLogicPos());
        if (reports == last_reports_) return;
        GuildRealmState::Report(reports);
        last_reports_ = std::move(reports);
      },
      kGroundWatchSeconds);
}

void GuildRealm::PlugIntoDungeons() {
  if (!dungeon::Running() || dungeon_plugs_.ActiveCount() > 0) return;
  dungeon_plugs_ += dungeon::RegisterTaskFollowBuilder(SceneType::GuildMiJingFB,
                                                       [this] { return state_->GetGuildFbData(); });
  dungeon_plugs_ +=
      dungeon::Panels().Register(ScenePanelName::kGuildJiuSheDaoFollow,
                                 {.open = [this] { OpenGuildJiuSheDaoFBFollowView(); },
                                  .close = [this] { CloseGuildJiuSheDaoFBFollowView(); },
                                  .flush = [this] { follow_->Flush(); },
                                  .is_open = [this] { return follow_->IsOpen(); }});
}

}  // namespace corvanth
