/*
 * Connects the battle's server messages with its data, its three windows and the dungeon runtime.
 * The constructor registers the message handlers, the scene logic, the routes and the follow page
 * builder. Scene and skill messages are stored in the data first and only then is the panel that
 * reads them refreshed, while the finish message goes straight to the end panel.
 */
#include "features/events/last_man_standing/yi_zhan_dao_di_ctrl.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/last_man_standing/chaos_war_follow.h"
#include "features/events/last_man_standing/chaoswar_fb_scene_logic.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_rank_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_skill_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_view.h"
#include "features/guidance/story/story.h"
#include "framework/constants/guide_module_name.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kSkillRoute = "yi_zhan_dao_di_skill";
constexpr std::string_view kRankRoute = "yi_zhan_dao_di_rank";

}  // namespace

// Each window is handed data_, which is declared before them in the class and is therefore built
// first and destroyed last. Keep that order of members.
YiZhanDaoDiCtrl::YiZhanDaoDiCtrl()
    : view_(std::make_unique<YiZhanDaoDiView>(data_)),
      skill_view_(std::make_unique<YiZhanDaoDiSkillView>(data_)),
      rank_view_(std::make_unique<YiZhanDaoDiRankView>(data_)) {
  RegisterProtocol(&YiZhanDaoDiCtrl::OnYizhandaodiSkillInfo);
  RegisterProtocol(&YiZhanDaoDiCtrl::OnYizhandaodiInfo);
  RegisterProtocol(&YiZhanDaoDiCtrl::OnYizhandaodiFinish);
  scope_ += SceneLogic::Register<ChaoswarFbSceneLogic>(SceneType::ChaosWar);
  FunOpen& routes = FunOpen::Instance();
  scope_ += routes.RegisterRoute(GuideModuleName::YiZhanDaoDi,
                                 [this](std::optional<int>, const RouteParams&) { Open(); });
  // The battle's logic opens the skill panel; the console's route opens it anywhere.
  scope_ += routes.RegisterRoute(
      kSkillRoute, [this](std::optional<int>, const RouteParams&) { OpenSkillView(); });
  scope_ += routes.RegisterRoute(
      kRankRoute, [this](std::optional<int>, const RouteParams&) { OpenRankRawardView(); });
  // Like the route above, this entry goes through Open() and so is subject to the cut-scene check
  // there.
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*rank_view_, [this] { OpenRankRawardView(); });
  scope_ += Tour::Add(*skill_view_, [this] { OpenSkillView(); });
  PlugIntoDungeonRuntime();
}

// The battle's scene files its follow page with the dungeon runtime.
void YiZhanDaoDiCtrl::PlugIntoDungeonRuntime() {
  // The builder reads data_ when it is called, not when it is registered, so it works from the
  // record stored at that moment.
  scope_ += dungeon::RegisterTaskFollowBuilder(SceneType::ChaosWar,
                                               [this] { return ChaosWarFollowPage(data_); });
}

// Defined here because the header only forward-declares the window classes, and destroying the
// unique_ptr members needs their full types.
YiZhanDaoDiCtrl::~YiZhanDaoDiCtrl() = default;

void YiZhanDaoDiCtrl::Open() {
  const Story* story = Story::TryInstance();
  // With no Story instance the window opens normally. The skill and rank windows do not make this
  // check.
  if (story != nullptr && story->GetIsStoring()) return;
  view_->Open();
}

void YiZhanDaoDiCtrl::OpenSkillView() { skill_view_->Open(); }

void YiZhanDaoDiCtrl::CloseSkillView() { skill_view_->Close(CloseReason::kSystem); }

void YiZhanDaoDiCtrl::OpenRankRawardView() { rank_view_->Open(); }

void YiZhanDaoDiCtrl::OnYizhandaodiInfo(const SCYizhandaodiInfo& msg) {
  const int64_t self = RoleData::Vo().role_id;
  int place = 0;
  // The list's order gives the place: the role's own id at index 2 means place 3. If it is not
  // found, place stays 0.
  for (size_t i = 0; i < msg.rank_list.size(); ++i) {
    if (msg.rank_list[i].role_id == self) {
      place = static_cast<int>(i) + 1;
      break;
    }
  }
  // Store first, then refresh: the follow page is built from data_ and would otherwise show the
  // previous record.
  data_.OnYizhandaodiSceneInfo(msg, place);
  dungeon::UpdataTaskFollow();
}

void YiZhanDaoDiCtrl::OnYizhandaodiFinish(const SCYizhandaodiFinish& msg) {
  dungeon::OpenFuBenTxtEndView(ChaosWarFinishRecord(msg, data_));
}

void YiZhanDaoDiCtrl::OnYizhandaodiSkillInfo(const SCYizhandaodiSkillInfo& message) {
  // The panel computes its cool-downs from data_, so the new list has to be in place before the
  // flush.
  data_.SetSkillCdTimeList(message.skill_cd_time_list);
  skill_view_->Flush();
}

REGISTER_CONTROLLER(YiZhanDaoDiCtrl);

}  // namespace corvanth
