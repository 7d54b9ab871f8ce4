/*
 * Steers the role and the HUD in three guild scenes: the secret realm, the station and the quiz.
 * The realm's logic listens to the signals of GuildActivities: realm info starts or stops the
 * next-wave count-down and its counter, and a guard position sends the role walking there.
 * Entering and leaving the realm also switch the task panel, the leave prompt and the invitation
 * icon. The quiz logic opens the ranking and the guild chat, and turns automatic battle into a
 * walk to the gather. The scene types are tied to their classes at the end, through
 * RegisterGuildSceneLogics.
 */
#include "features/social/guild/realm/guild_scene_logics.h"

#include <limits>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/hud_counter.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "features/social/chat/chat_api.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/answer/guild_answer_ctrl.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/scene_logic.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The help icon moves aside in the realm and glows.
constexpr Vec2 kZhiYuanPlace{-610, -300};
constexpr int kZhiYuanEffect = 3115;
// The realm's route, which the invitation icon opens after leaving.
constexpr std::string_view kMiJingRoute = "guild#guild_mijing";
// The next-wave counter stands this far above the middle of the screen.
constexpr float kCounterRise = 210;
// The remaining seconds are shown whole, a part of a second counting as one.
constexpr double kTolerance = 1e-6;

// May be null, so callers test it before they connect to a signal or touch the tip.
GuildActivities* Activities() { return GuildActivities::TryInstance(); }

// Built at the first call and kept for the rest of the program, so the returned reference stays
// valid.
const HudCounterLook& NextWaveLook() {
  static const HudCounterLook look{.picture = ResPath::GetScene("mijing_next_word"),
                                   .digit_root = ResPath::GetCommon("num_102_"),
                                   .rise = kCounterRise};
  return look;
}

// The click handler keeps a reference to the token, so the token must outlive the icon; Out passes
// the activities' own mijing_tip, not a local one. A click drops the icon first and then opens the
// route, which is a constant and needs nothing from the capture.
void ShowInvitation(Token& tip) {
  Hud::ShowTip(tip, {.type = MAINUI_TIP_TYPE::MI_JING, .on_click = [&tip] {
                       tip.Reset();
                       FunOpen::Instance().OpenViewNameByCfg(kMiJingRoute);
                     }});
}

}  // namespace

// ---- The secret realm ---------------------------------------------------------------------------

GuildMiJingSceneLogic::GuildMiJingSceneLogic() {
  if (GuildActivities* activities = Activities()) {
    // Connected here and not in Enter, so each object connects once however often it is entered.
    // The handlers hold this, which is why the connections are kept in the object's own scope_.
    scope_ += activities->mijing_info_arrived.Connect(
        [this](const GuildMiJingSceneInfo& info) { SetGuildViewData(info); });
    scope_ +=
        activities->guard_pos_arrived.Connect([this](int x, int y) { OnAutoMoveToGuardPos(x, y); });
  }
}

// The count-down ends with its token, the counter with its pointer.
GuildMiJingSceneLogic::~GuildMiJingSceneLogic() = default;

void GuildMiJingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  // An invitation raised by an earlier Out has no purpose once the member is inside.
  if (GuildActivities* activities = Activities()) activities->mijing_tip.Reset();
  if (MainUiIcon* help = hud::GetUiIcon(MainuiIconName::ZhiYuan)) {
    help->SetPosition(kZhiYuanPlace);
    help->PlayIconEffect(kZhiYuanEffect);
  }
  dungeon::OpenTaskFollow();
  dungeon::UpdataTaskFollow();
  OpenActivitySceneCd(ACTIVITY_TYPE::GUILD_FB);
  guild::Close();
  // This prompt names the realm; Out puts the general dungeon prompt back, so the two calls must
  // stay paired.
  dungeon::SetLevaeFbContent(Lang("Guild", "IsExitGuildMijing"));
}

void GuildMiJingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Out(old_type, new_type);
  const GuildData* data = GuildData::TryInstance();
  GuildActivities* activities = GuildActivities::TryInstance();
  // Only a realm that is still open is worth returning to, so a member who leaves after it closed
  // gets no invitation.
  if (data && activities && data->IsGuildFbOpen()) ShowInvitation(activities->mijing_tip);
  StopCountDown();
  dungeon::CloseTaskFollow();
  dungeon::SetLevaeFbContent(Lang("Dungeon", "ConfirmLevelFB"));
}

Verdict GuildMiJingSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return FbRules::NoRoleIsEnemy(false);
}

void GuildMiJingSceneLogic::SetGuildViewData(const GuildMiJingSceneInfo& info) {
  // The finish is tested first, so a finished realm stops the count-down even when the same push
  // gives a wait and a next wave time.
  if (info.is_finish == 1) return StopCountDown();
  if (info.notify_reason != GuildFbNotifyReason::WAIT || info.next_wave_time <= 0) return;
  // The push carries a point in server time, not a duration. With next_wave_time 1000 and a server
  // time of 985.5, the count-down runs 14.5 seconds and first shows 15.
  OpenNextWaveCountDown(static_cast<double>(info.next_wave_time) - TimeCtrl::GetServerTime());
}

void GuildMiJingSceneLogic::OpenNextWaveCountDown(double seconds) {
  // Pushes that arrive while the key is taken change nothing, not even the remaining time; a new
  // time counts only after StopCountDown has freed the key.
  if (CountDownManager::HasCountDown(kNextWaveKey)) return;
  if (!next_wave_countdown_ui_) {
    next_wave_countdown_ui_ = std::make_unique<HudCounter>("GuildMiJingNextWave", NextWaveLook());
  }
  // A wave time that has already passed hides the counter and adds no count-down, so a zero or
  // negative total never reaches the manager.
  next_wave_countdown_ui_->SetVisible(seconds > 0);
  if (seconds <= 0) return;
  count_down_ = CountDownManager::AddCountDown(
      kNextWaveKey, {.total_time = seconds,
                     .interval = 1,
                     .on_update =
                         [this](double, double) {
                           // The remaining time is read from the manager under the same key, so
                           // the update's own arguments are not needed.
                           UpdateSceneCountDown(CountDownManager::GetRemainTime(kNextWaveKey));
                         },
                     .on_complete = [this] { StopCountDown(); }});
  // Puts the first number up at once instead of leaving the counter without one until the first
  // update.
  UpdateSceneCountDown(seconds);
}

void GuildMiJingSceneLogic::UpdateSceneCountDown(double seconds) {
  // Rounds up, after taking off the tolerance so that a tiny excess does not add a second: 4.2
  // shows 5, and 5.0000004 shows 5 where a plain rounding up would show 6.
  if (next_wave_countdown_ui_) next_wave_countdown_ui_->SetNumber(CeilToInt(seconds - kTolerance));
}

void GuildMiJingSceneLogic::StopCountDown() {
  // Lets go of the count-down by token and by key, because OpenNextWaveCountDown refuses to start
  // while the key is taken. The counter is only hidden, and the next wave uses it again. Calling
  // this with nothing running is a normal case, as Out does so between waves.
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kNextWaveKey);
  if (next_wave_countdown_ui_) next_wave_countdown_ui_->SetVisible(false);
}

bool GuildMiJingSceneLogic::IsCountDownShown() const {
  return next_wave_countdown_ui_ && next_wave_countdown_ui_->IsVisible();
}

// Both requests send the same message. Each guard_pos_arrived signal starts the walk, whichever of
// the two was called.
void GuildMiJingSceneLogic::ReqGuardPos() { GuildActivities::SendGuildFBPosReq(); }
void GuildMiJingSceneLogic::ReqAutoMoveToGuardPos() { GuildActivities::SendGuildFBPosReq(); }

// With a monster as the cache's target and no object, arriving turns the battle on there.
void GuildMiJingSceneLogic::OnAutoMoveToGuardPos(int x, int y) {
  guard_x_ = x;
  guard_y_ = y;
  Scene& scene = Scene::Instance();
  // The old orders are cleared before the cache gets its new target type, so the clearing cannot
  // take that type away again.
  scene.ClearAllOperate();
  SetGuaiJi(GUAI_JI_TYPE::NOT);
  scene.GetMoveToPosCache().target_obj_type = SceneObjType::Monster;
  MoveToPos({x, y}, COMMON_CONSTS::GATHER_TRIIGER_RANGE);
}

// ---- The station --------------------------------------------------------------------------------

void GuildGuardSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  if (GuildActivities* activities = Activities()) {
    scope_ += activities->guard_view_state_changed.Connect([this] { UpdateGuardViewShowState(); });
  }
}

Verdict GuildGuardSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return FbRules::NoRoleIsEnemy(false);
}

// ---- The quiz -----------------------------------------------------------------------------------

void GuildAnswerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  if (GuildAnswerCtrl* quiz = GuildAnswerCtrl::TryInstance()) quiz->OpenRankView();
  chat::Open(ChatWindowIndex::Guild);
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::GUILD_ANSWER);
  // The leaving time is set only when the activity is known and its next time is present and above
  // zero; otherwise none is set here.
  if (status && status->next_time && *status->next_time > 0)
    dungeon::SetOutFbTime(*status->next_time);
}

void GuildAnswerSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  if (GuildAnswerCtrl* quiz = GuildAnswerCtrl::TryInstance()) quiz->CloseRankView();
  dungeon::Panels().Close(ScenePanelName::kHallCountDown);
}

// Gathers the quiz's object once; it never fights.
bool GuildAnswerSceneLogic::GuaiJiMonsterUpdate(double, double) {
  GuildAnswerCtrl* quiz = GuildAnswerCtrl::TryInstance();
  // Once the player's gather count is above zero there is nothing left to walk to. Each path
  // returns true, including those that found no quiz, role or gather.
  if (!quiz || quiz->Data().GetQuestionPlayerInfo().is_gather > 0) return true;
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return true;
  const int wanted = quiz->Data().GetGuildQuestionOtherCfg().gather_id;
  const TilePos here = scene.GetMainRole().GetLogicPos();
  Gather* chosen = nullptr;
  int64_t nearest = std::numeric_limits<int64_t>::max();
  for (Gather& gather : scene.GetGatherList()) {
    // The first gather in the list is the fallback when none has the wanted id. It does not touch
    // nearest, so the first gather with the wanted id replaces it at any distance.
    if (chosen == nullptr) chosen = &gather;
    if (gather.GetVo().gather_id != wanted) continue;
    const TilePos at = gather.GetLogicPos();
    const int64_t dx = at.x - here.x;
    const int64_t dy = at.y - here.y;
    // Squared distances are enough for comparing and need no root; they are multiplied in 64 bits.
    // From (10, 10), a gather at (13, 14) scores 25 and beats one at (10, 16) with 36. On a tie
    // the earlier one in the list stays.
    if (dx * dx + dy * dy >= nearest) continue;
    nearest = dx * dx + dy * dy;
    chosen = &gather;
  }
  if (chosen == nullptr) return true;
  MoveToObj(*chosen, false);
  hud::SetTargetObj(chosen);
  return true;
}

void RegisterGuildSceneLogics(Scope& scope) {
  scope += SceneLogic::Register<GuildMiJingSceneLogic>(SceneType::GuildMiJingFB);
  scope += SceneLogic::Register<GuildGuardSceneLogic>(SceneType::GuildStation);
  scope += SceneLogic::Register<GuildAnswerSceneLogic>(SceneType::GUILD_ANSWER_FB);
}

}  // namespace corvanth
