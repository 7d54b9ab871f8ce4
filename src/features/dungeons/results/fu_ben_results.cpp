/*
 * Decides which panel a dungeon run ends in and hands that panel its record. The constructor
 * builds five panels and registers each with the tour and the route table. AfterSceneLogicInfo and
 * AfterDropInfo turn a scene message into a record, which goes to a panel, to a seam or through
 * the dungeon functions. The record is stored before a panel opens, and the win panel also asks
 * win_rules_ for the rule of its scene type.
 */
#include "features/dungeons/results/fu_ben_results.h"

#include <cmath>

#include "base/timers.h"
#include "features/dungeons/results/fu_ben_card_view.h"
#include "features/dungeons/results/fu_ben_cheer_view.h"
#include "features/dungeons/results/fu_ben_common_win_view.h"
#include "features/dungeons/results/fu_ben_star_view.h"
#include "features/dungeons/results/fu_ben_txt_end_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/system_hint.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTipFontSize = 24;
constexpr int kWinCloseSeconds = 10;
constexpr int kFullStars = 3;
// The personal boss's leave count-down shows only this close to the kick-out.
constexpr int64_t kLeaveCountDownSeconds = 30;
constexpr double kBossCountDownDelay = 2;
constexpr double kBossCountDownSeconds = 3;

constexpr std::string_view kStarViewRoute = "fuben_star_view";
constexpr std::string_view kTxtEndViewRoute = "fuben_txt_end_view";
constexpr std::string_view kCardViewRoute = "fuben_card_view";
constexpr std::string_view kCheerViewRoute = "fuben_cheer_view";
// The tour's settlement turns its card this long after opening, and the others follow.
constexpr double kTourTurnSeconds = 1;

std::string Green(std::string_view text) {
  return HtmlTool::GetHtml(text, COLOR3B::GREEN, kTipFontSize);
}

bool IsBountyKind(SceneType type) {
  switch (type) {
    case SceneType::DEVILCOME_FB:
    case SceneType::GAINT_FB:
    case SceneType::PROFAIRY_FB:
    case SceneType::KUNLUNTRIAL_FB:
    case SceneType::SCENE_TYPE_TASKFB_ZHILIAO:
    case SceneType::DEMONS_FB:
      return true;
    default:
      return false;
  }
}

// What the tour shows: a copper layer cleared with three stars.
CommonWinData SampleWin() {
  return {.scene_type = static_cast<int>(SceneType::COPPER_FB),
          .reward_items = {{.item_id = 22010, .num = 2},
                           {.item_id = 23100, .num = 5},
                           {.item_id = 22020, .num = 1}},
          .exp = 1'250'000,
          .coin = 10'000,
          .star = kFullStars,
          .close_s = kWinCloseSeconds};
}

CommonPassVo SamplePass() {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  pass.scene_type = static_cast<int>(SceneType::WeaponFb);
  pass.star = kFullStars;
  pass.tip1 = dungeon::PassTimeTip(96);
  pass.tip2 = Lang("FuBen", "TongGuanReward");
  pass.reward_list = {{.item_id = 22020, .num = 2}, {.item_id = 23100, .num = 3}};
  return pass;
}

TxtPassVo SampleTxtEnd() {
  TxtPassVo pass = FuBenData::CreatePassVo();
  pass.is_passed = 1;
  pass.tip1 = Lang("FuBen", "CurRank", 3);
  pass.tip2 = Lang("FuBen", "ReWardAll");
  pass.item_list = {{.item_id = 22010, .num = 1}, {.item_id = 22028, .num = 20}};
  return pass;
}

// A story run's cards, for the tour.
RewardList SampleRollPool() {
  return {{.item_id = 22010, .num = 2},
          {.item_id = 23100, .num = 5},
          {.item_id = 22020, .num = 1},
          {.item_id = 22028, .num = 20}};
}

}  // namespace

// win_rules_ is declared before win_view_, so the registry exists before the panel that queries it
// and outlives it. The lookup runs at call time, so a rule registered after construction is found
// too.
FuBenResults::FuBenResults(FuBenData& data)
    : data_(data),
      win_view_(std::make_unique<FuBenCommonWinView>(
          [this](int scene_type) { return win_rules_.Find(scene_type); })),
      star_view_(std::make_unique<FuBenStarView>()),
      txt_end_view_(std::make_unique<FuBenTxtEndView>()),
      settlement_view_(std::make_unique<FuBenCardView>()),
      cheer_view_(std::make_unique<FuBenCheerView>()) {
  // scope_ is the last member declared and so the first destroyed, which lets go of these
  // registrations while the panels and data their callbacks use still exist.
  scope_ += Tour::Add(
      *win_view_, [this] { SetCommonWinData(SampleWin()); }, 4);
  scope_ += Tour::Add(
      *star_view_, [this] { OpenFuBenStarView(SamplePass()); }, 1.5);
  scope_ += Tour::Add(*txt_end_view_, [this] { OpenFuBenTxtEndView(SampleTxtEnd()); });
  scope_ += Tour::Add(
      *settlement_view_,
      [this] {
        data_.OnStoryRollPool(SampleRollPool());
        const FuBenCardFinish chosen{
            .star = kFullStars, .reason = FuBenCardFinish::kTurned, .clint_click_index = 2};
        // Opens with the stars alone; the finish with its reason and click index follows after
        // kTourTurnSeconds through SetFuBenCardData, which makes no second Open call.
        OpenFuBenCardView({.star = kFullStars});
        tour_turn_ = GlobalTimerQuest::AddDelayTimer([this, chosen] { SetFuBenCardData(chosen); },
                                                     kTourTurnSeconds);
      },
      4);
  scope_ += Tour::Add(*cheer_view_, [this] { OpenFuBenCheerView(); });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(kCardViewRoute, *settlement_view_);
  scope_ += router.RegisterRoute(kCheerViewRoute, *cheer_view_);
  scope_ += router.RegisterRoute(GuideModuleName::FubenWinView, *win_view_);
  scope_ += router.RegisterRoute(kStarViewRoute, *star_view_);
  scope_ += router.RegisterRoute(kTxtEndViewRoute, *txt_end_view_);
}

// Defined here because the header only forward-declares the panel classes, and unique_ptr needs
// complete types to delete them.
FuBenResults::~FuBenResults() = default;

// ---- Panels -----------------------------------------------------------------------------------

void FuBenResults::OpenFuBenCheerView() { cheer_view_->Open(); }

void FuBenResults::OpenFuBenCardView(const FuBenCardFinish& finish) {
  settlement_view_->SetFinishData(finish);
  settlement_view_->Open();
}

void FuBenResults::SetFuBenCardData(const FuBenCardFinish& finish) {
  settlement_view_->SetFinishData(finish);
}

// No Open call follows, since the win panel opens itself on new data. The close_tafang_sweep seam
// runs whatever scene type the data carries.
void FuBenResults::SetCommonWinData(const CommonWinData& data) {
  win_view_->SetCommonWinData(data);
  seams_.close_tafang_sweep();
}

// SetEndData has to come first: the panel forgets its record on closing, and showing it without
// one returns before any result is drawn.
void FuBenResults::OpenFuBenStarView(const CommonPassVo& pass) {
  star_view_->SetEndData(pass);
  star_view_->Open();
}

void FuBenResults::OpenFuBenTxtEndView(const TxtPassVo& pass) {
  txt_end_view_->SetEndData(pass);
  txt_end_view_->Open();
}

// The key is the scene type as an int, the form in which the win panel looks it up.
Token FuBenResults::RegisterCommonWinRule(SceneType scene_type, CommonWinRule rule) {
  return win_rules_.Register(static_cast<int>(scene_type), std::move(rule));
}

// ---- Result steps -----------------------------------------------------------------------------

void FuBenResults::AfterSceneLogicInfo(const SCFBSceneLogicInfo& msg) {
  const auto type = static_cast<SceneType>(msg.scene_type);
  if (msg.is_finish == 1) {
    CommonPassVo pass = dungeon::FinishRecord(type, msg.is_pass, msg.pass_time_s);
    // Both climbing kinds take their rewards from the pata_finish_reward seam, other kinds from
    // data_. Neither source is asked on a loss.
    const bool climbing = type == SceneType::Fb_Welkin || type == SceneType::ShiTuPata;
    if (msg.is_pass == 1) {
      pass.reward_list = climbing ? seams_.pata_finish_reward() : data_.GetFbFinishRewardItem(type);
      pass.tip2 = Lang("FuBen", "TongGuanReward");
    }
    // Fb_Welkin is a climbing kind too, but it ends here with the seam's rewards. The test does
    // not look at is_pass, so a loss takes the same way.
    if (type == SceneType::GaoZhanFb || type == SceneType::Fb_Welkin) {
      pass.tip3 = Lang("FuBen", "NextLevel");
      seams_.open_next_view(pass);
    } else if (type == SceneType::ExpFb) {
      OpenFuBenStarView(pass);
    } else if (type == SceneType::ShiTuPata) {
      // The climbing tower is entered again from its own window, floor by floor, so its floors
      // end in the pass card, or in the lose panel when the warden held. The generic rule opens
      // nothing for kinds it does not name, and a floor would then end without a word.
      msg.is_pass == 1 ? OpenFuBenStarView(pass) : dungeon::OpenFuBenLoseView();
    } else if (type == SceneType::CoinFb) {
      // Replaces the reward line set above for a pass, and gives a loss the same line. With 500
      // coins it is the GetReward text followed by a green 500.
      pass.tip2 = Lang("FuBen", "GetReward") + Green(Format("%d", msg.coin));
      OpenFuBenStarView(pass);
    }
  }
  // Outside the finish test, so the reward number follows each message of a run still going on,
  // not just the last.
  if (type == SceneType::CoinFb) UiInstanceMgr::Instance().SetRewardActionNum(msg.coin);
  if (type == SceneType::ExpFb) UiInstanceMgr::Instance().SetRewardActionNum(msg.exp);
  if (IsBountyKind(type)) seams_.flush_bounty_task(msg);
  // The finish flag is needed as well, because is_pass can be 0 while the run is still going on. A
  // win of this kind opens no panel from here.
  if (type == SceneType::ZHUANZHI_FB && msg.is_finish == 1 && msg.is_pass == 0) {
    dungeon::OpenFuBenLoseView();
  }
  if (type == SceneType::PERSON_BOSS) PersonBossSteps(msg);
}

// The personal boss: the leave count-down near the kick-out, and the boss count-down while the
// fight goes on.
void FuBenResults::PersonBossSteps(const SCFBSceneLogicInfo& msg) {
  seams_.kill_boss_succ(msg.is_pass == 1);
  // Whole seconds left, rounded down: a kick-out 30.6 seconds away gives 30 and shows the
  // count-down, while 0.4 seconds gives 0 and does not. A time already past comes out negative and
  // is skipped too.
  const auto left = static_cast<int64_t>(
      std::floor(static_cast<double>(msg.kick_timestamp) - TimeCtrl::GetServerTime()));
  if (left >= 1 && left <= kLeaveCountDownSeconds) {
    UiInstanceMgr::Instance().OpenLeaveSceneCountDown(static_cast<double>(left));
  }
  if (msg.is_finish == 0 && msg.is_pass == 0) {
    // Two seconds after the message, a three-second count-down starts. The callback captures
    // nothing, so it does not need this object alive when it fires.
    dungeon::ArmDelay("fuben_scene_delay1", kBossCountDownDelay, [] {
      UiInstanceMgr::Instance().ShoWFBUpdateCountDown(kBossCountDownSeconds);
    });
  }
}

void FuBenResults::AfterDropInfo(const SCFBDropInfo& msg) {
  if (msg.is_sweep != 1 || msg.fb_type != FBCT_TAFANG) return;
  // The coin amount travels in flexible_int1, and the three stars are fixed rather than read from
  // the message. The panel gets its data before flush_tafang_sweep runs.
  dungeon::SetCommonWinData({.scene_type = static_cast<int>(SceneType::DefenseFb),
                             .reward_items = FuBenData::FiltrateDefenseDrop(msg.drop_item_list),
                             .exp = msg.get_exp,
                             .coin = msg.flexible_int1,
                             .star = kFullStars,
                             .close_s = kWinCloseSeconds});
  seams_.flush_tafang_sweep();
}

}  // namespace corvanth
