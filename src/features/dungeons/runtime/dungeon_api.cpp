/*
 * Turns calls from the dungeon features into protocol messages for the server, and builds the
 * small texts and records that result panels and the task follow show. It keeps no state of its
 * own. The entry helpers end in SendEnterFB, which clears the task guide before it sends, so an
 * entry that bypasses it would leave the guide running. Most requests go out at once; the leap
 * instead hands its continuation to the main role's jump.
 */
#include "features/dungeons/runtime/dungeon_api.h"

#include <utility>

#include "framework/constants/colors.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth::dungeon {
namespace {

constexpr int kTipFontSize = 24;
constexpr int kEmphasisPoints = 20;

}  // namespace

std::string Green(std::string_view text) {
  return HtmlTool::GetHtml(text, COLOR3B::GREEN, kTipFontSize);
}

// ---- Requests -----------------------------------------------------------------------------------

// The main role leaps out of the scene towards a dungeon of `fb_type`, which closes the windows;
// `then` runs once the role is gone. Without a role `then` runs at once.
void LeapIntoDungeon(int fb_type, std::function<void()> then) {
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr || !scene->HasMainRole()) return then();
  const auto gone = [then = std::move(then)] {
    // Looks the scene up again because this runs when the jump ends, by which time the scene that
    // started it may be gone. The flag is set before `then`, so it already holds when `then` sends
    // a request.
    if (Scene* now = Scene::TryInstance()) now->SetRoleChangeSceneEff(true);
    then();
  };
  MainRole& role = scene->GetMainRole();
  role.SpecialJumpUpSceneEffect(fb_type);
  // Both jumps get the same callback and only one is started, so `then` is not queued twice.
  if (FuBenData::PlayEffectFuBenType(fb_type)) return role.JumpUpToFuBenSceneChange(gone);
  role.JumpUpSceneChange(gone);
}

// The request waits inside the callback, so the task guide too is cleared only after the jump.
void SendEnterWelkinFb() {
  LeapIntoDungeon(FBCT_WELKIN, [] { SendEnterFB(FBCT_WELKIN); });
}

void SendLeaveFB() { GameNet::Send(CSLeaveFB{}); }

void SendSwipeFB(int fb_type, int p1, int p2, int p3, int p4) {
  GameNet::Send(
      CSAutoFB{.fb_type = fb_type, .param_1 = p1, .param_2 = p2, .param_3 = p3, .param_4 = p4});
}

void SendBuyFBEnterTimes(int fb_type, int p1) {
  GameNet::Send(CSBuyFBTimes{.fb_type = fb_type, .param_1 = p1});
}

void SendFBReqNextLevel() { GameNet::Send(CSFBReqNextLevel{}); }
void SendFbGuwu(int is_gold) { GameNet::Send(CSFbGuwu{.is_gold = is_gold}); }
void SendZoneGuwu(int is_gold) { GameNet::Send(CSNeutralAreaGuwuReq{.is_gold = is_gold}); }

void SendTeamTowerDefendNextWave() {
  SendTeamTowerdefendFbOperate(TEAM_TOWERD_OPERA_TYPE_NEXT_WAVE);
}

void SendTeamTowerdefendFbOperate(int operate, int p1) {
  GameNet::Send(CSTeamTowerdefendFbOperate{.operate = operate, .param1 = p1});
}

void SendMgxfTeamFbTouchDoor(int layer, int door_index) {
  GameNet::Send(CSMgxfTeamFbTouchDoor{.layer = layer, .door_index = door_index});
}

void SendStoryFBAutoReq(int chapter, int level, int is_recycle) {
  GameNet::Send(CSStoryFBAutoReq{.chapter = chapter, .level = level, .is_recycle = is_recycle});
}

void SendBuildTowerReq(int operate_type, int p1, int p2) {
  GameNet::Send(CSBuildTowerReq{.operate_type = operate_type, .param1 = p1, .param2 = p2});
}

void SendWuJinJiTanReq(int req_type) { GameNet::Send(CSWuJinJiTanReq{.req_type = req_type}); }
void SendYuanGuFBReq(int req_type) { GameNet::Send(CSYuanGuFBReq{.req_type = req_type}); }

void SendEnterDailyFb(int p1, int p2) { SendEnterFB(FBCT_DAILY_FB, p1, p2); }
void SendEnterLingyuFb(int p1, int p2) { SendEnterFB(FBCT_LINGYUFB, p1, p2); }
void SendEnterStoryFb(int chapter, int level, int p3) {
  SendEnterFB(FBCT_STORYFB, chapter, level, p3);
}
void SendEnterPaTaFb() { SendEnterFB(FBCT_PATA); }
void SendTongBiFb(int layer) { SendLayerEnter(FBCT_TONGBIBEN, layer); }
void SendPETFb(int layer) { SendLayerEnter(FBCT_PETBEN, layer); }
void SendLayerEnter(int fb_type, int layer) {
  // Layer 0 is a real choice and is sent; -1 stops here, before SendEnterFB, so the task guide
  // also stays as it was.
  if (layer >= 0) SendEnterFB(fb_type, layer);
}
void SendTaFangFb() { SendEnterFB(FBCT_TAFANG); }

// ---- Result panels ----------------------------------------------------------------------------

std::string PassTimeTip(int seconds) {
  // Only the time is green; the caption stays outside the markup and keeps the panel's own colour.
  return Lang("FuBen", "TongGuanTime") + Green(TimeUtil::FormatSecond2Str(seconds));
}

std::string NoRewardTip() { return Lang("FuBen", "TongGuanReward") + Green(Lang("Common", "No")); }

CommonPassVo FinishRecord(SceneType scene_type, int is_pass, int pass_time) {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.scene_type = static_cast<int>(scene_type);
  pass.is_pass = is_pass;
  pass.tip1 = PassTimeTip(pass_time);
  // Only 0 counts as failed. Any other value leaves `tip2` as the fresh record has it, while
  // `tip1` carries the time either way.
  if (is_pass == 0) pass.tip2 = NoRewardTip();
  return pass;
}

// An empty list still gives one page, without lines, unlike the empty result of a scene that has
// no builder.
TaskFollowPages OnePage(std::vector<TaskFollowText> lines) {
  TaskFollowPage page;
  page.text_t = std::move(lines);
  return {std::move(page)};
}

TaskFollowText EmphasisLine(std::string text, std::optional<int64_t> timer) {
  return {.str = HtmlTool::GetHtml(text, COLOR3B::YELLOW, kEmphasisPoints),
          .alg = RichHAlignment::HA_CENTER,
          .timer = timer};
}

}  // namespace corvanth::dungeon
