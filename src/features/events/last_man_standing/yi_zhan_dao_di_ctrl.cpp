#include "features/events/last_man_standing/yi_zhan_dao_di_ctrl.h"

#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/dungeons/runtime/task_follow_builders.h"
#include "features/events/last_man_standing/chaoswar_fb_scene_logic.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_rank_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_skill_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_view.h"
#include "features/guidance/story/story.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kSkillRoute = "yi_zhan_dao_di_skill";
constexpr std::string_view kRankRoute = "yi_zhan_dao_di_rank";

}  // namespace

YiZhanDaoDiCtrl::YiZhanDaoDiCtrl()
    : view_(std::make_unique<YiZhanDaoDiView>(data_)),
      skill_view_(std::make_unique<YiZhanDaoDiSkillView>(data_)),
      rank_view_(std::make_unique<YiZhanDaoDiRankView>(data_)) {
  RegisterProtocol(&YiZhanDaoDiCtrl::OnYizhandaodiSkillInfo);
  scope_ += SceneLogic::Register<ChaoswarFbSceneLogic>(SceneType::ChaosWar);
  FunOpen& routes = FunOpen::Instance();
  scope_ += routes.RegisterRoute(GuideModuleName::YiZhanDaoDi,
                                 [this](std::optional<int>, const RouteParams&) { Open(); });
  // The battle's logic opens the skill panel; the console's route opens it anywhere.
  scope_ += routes.RegisterRoute(
      kSkillRoute, [this](std::optional<int>, const RouteParams&) { OpenSkillView(); });
  scope_ += routes.RegisterRoute(
      kRankRoute, [this](std::optional<int>, const RouteParams&) { OpenRankRawardView(); });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*rank_view_, [this] { OpenRankRawardView(); });
  scope_ += Tour::Add(*skill_view_, [this] { OpenSkillView(); });
  PlugIntoDungeonRuntime();
}

// The dungeon runtime's follow page and end panel read the battle's score marks from here.
void YiZhanDaoDiCtrl::PlugIntoDungeonRuntime() {
  FuBenCtrl& fuben = FuBenCtrl::Instance();
  scope_ += fuben.ResultSeams().chaos_war_score_reward.Provide([this](int score) {
    const std::optional<YiZhanDaoDiScoreStep> step = data_.GetChaoswarScoreReward(score);
    return step ? step->row->reward_item : RewardList{};
  });
  scope_ += fuben.PageBuilders().chaos_war_score_step.Provide(
      [this](int score) -> std::optional<ChaosWarScoreStep> {
        const std::optional<YiZhanDaoDiScoreStep> step = data_.GetChaoswarScoreReward(score);
        if (!step) return std::nullopt;
        return ChaosWarScoreStep{.score = step->row->score,
                                 .reward_item = step->row->reward_item,
                                 .reward_gold_bind = step->row->reward_gold_bind,
                                 .reward_honour = step->row->reward_honour,
                                 .max_score = step->max_score};
      });
}

YiZhanDaoDiCtrl::~YiZhanDaoDiCtrl() = default;

void YiZhanDaoDiCtrl::Open() {
  const Story* story = Story::TryInstance();
  if (story != nullptr && story->GetIsStoring()) return;
  view_->Open();
}

void YiZhanDaoDiCtrl::OpenSkillView() { skill_view_->Open(); }

void YiZhanDaoDiCtrl::CloseSkillView() { skill_view_->Close(CloseReason::kSystem); }

void YiZhanDaoDiCtrl::OpenRankRawardView() { rank_view_->Open(); }

void YiZhanDaoDiCtrl::OnYizhandaodiSkillInfo(const SCYizhandaodiSkillInfo& message) {
  data_.SetSkillCdTimeList(message.skill_cd_time_list);
  skill_view_->Flush();
}

REGISTER_CONTROLLER(YiZhanDaoDiCtrl);

}  // namespace corvanth
