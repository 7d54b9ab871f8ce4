#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_bus.h"
#include "base/token.h"
#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/fu_ben_records.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "features/dungeons/scene/scene_panels.h"
#include "protocol/scene_type.h"

namespace corvanth {

struct DailyEndViewData;
class DungeonScene;
class SceneObj;
struct RuneFetchRow;
class TaskFollowBuilders;

// What the dungeon runtime shows other features: its requests, its result panels and task follow,
// and the registries that kinds of dungeon fill from their own folders. Requests and panels do
// nothing while no runtime runs; the registries and records need a running one.
namespace dungeon {

// ---- Requests. A parameter not given is sent as 0.
void SendEnterFB(int fb_type, int p1 = 0, int p2 = 0, int p3 = 0);
void SendEnterDailyFb(int p1, int p2 = 0);
void SendEnterLingyuFb(int p1, int p2 = 0);
void SendEnterStoryFb(int chapter, int level, int p3 = 0);
void SendEnterPaTaFb();
// Layers from 0. A negative layer is no choice, and sends nothing.
void SendTongBiFb(int layer);
void SendPETFb(int layer);
void SendLayerEnter(int fb_type, int layer);
void SendTaFangFb();
// Jumps first, and asks to enter when the jump ends.
void SendEnterWelkinFb();
void SendLeaveFB();
void SendSwipeFB(int fb_type, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0);
void SendBuyFBEnterTimes(int fb_type, int p1 = 0);
void SendFBReqNextLevel();
void SendFbGuwu(int is_gold);
void SendZoneGuwu(int is_gold);
void SendTeamTowerDefendNextWave();
void SendTeamTowerdefendFbOperate(int operate, int p1 = 0);
void SendMgxfTeamFbTouchDoor(int layer, int door_index);
void SendStoryFBAutoReq(int chapter, int level, int is_recycle);
void SendBuildTowerReq(int operate_type, int p1 = 0, int p2 = 0);
void SendWuJinJiTanReq(int req_type);
void SendYuanGuFBReq(int req_type);
// The main role leaps out of the scene towards a dungeon of `fb_type`, which closes the windows;
// `then` runs once the role is gone. Without a role `then` runs at once.
void LeapIntoDungeon(int fb_type, std::function<void()> then);

// ---- Result panels.
// The text in green at the result tips' size.
std::string Green(std::string_view text);
// The two tips most results show, as markup: the time a run took, and that it gave nothing.
std::string PassTimeTip(int seconds);
std::string NoRewardTip();
// A record of a finished run with its time; a failed run has no rewards and says so.
CommonPassVo FinishRecord(SceneType scene_type, int is_pass, int pass_time);
// The common win of a cleared run: opens it, or redraws it when it is open.
void SetCommonWinData(const CommonWinData& data);
void OpenFuBenStarView(const CommonPassVo& pass);
void OpenFuBenTxtEndView(const TxtPassVo& pass);
// The inspiration, bought with coin or gold.
void OpenFuBenCheerView();
// The settlement cards of a story run, dealt from the roll pool; the record's stars fly, and a
// record that names the chosen card turns it.
void OpenFuBenCardView(const FuBenCardFinish& finish);
void SetFuBenCardData(const FuBenCardFinish& finish);
// A kind's own rules for the common win: its sweep row, a second currency, the again button.
[[nodiscard]] Token RegisterCommonWinRule(SceneType scene_type, CommonWinRule rule);
void OpenFuBenLoseView(const std::optional<CommonPassVo>& pass = std::nullopt);
// The sky tower's panel between two floors: it closes after 10 seconds into the next floor.
void OpenFuBenNextView(const CommonPassVo& pass);
// The same panel after a level of another dungeon: continuing, or the count-down's end, runs
// `next` in place of climbing the tower.
void OpenFuBenNextView(const CommonPassVo& pass, std::function<void()> next);
void CloseFuBenNextView();
// The runes a floor unlocked; when it closes it opens the next-floor panel with the record
// handed over before.
void OpenFuWenView(const std::vector<RuneFetchRow>& runes);
void SetDataForFuWenView(const CommonPassVo& pass);
// The end of the beast plaza or the tower of demons, with its reward taken up to three times.
void OpenFuBenEndView(const DailyEndViewData& data);
void CloseFuBenEndView();
// Reopens the hall on the tab of the kind last entered; the common win and lose panels call it
// when they close.
void OpenEnteredFBView();

// ---- Task follow: pages by scene type, added by whoever owns the kind.
[[nodiscard]] Token RegisterTaskFollowBuilder(SceneType scene_type, TaskFollowBuilder builder);
// The pages of the current scene; empty where no kind builds any.
TaskFollowPages GetFormatTaskData();
// A follow of one page with these lines.
TaskFollowPages OnePage(std::vector<TaskFollowText> lines);
// The yellow, centred line that a count-down or the last wave takes.
TaskFollowText EmphasisLine(std::string text, std::optional<int64_t> timer = std::nullopt);
void OpenTaskFollow();
void CloseTaskFollow();
// Redraws the follow of the current scene, opening it first when it is closed.
void UpdataTaskFollow();

// ---- The team dungeons' runs.
// A team maze record has been stored while the main role is in the maze: the maze's scene logic
// builds its layer's doors from it.
inline constexpr Event<> MGXF_TEAM_FB_INFO_CHANGE{"MGXF_TEAM_FB_INFO_CHANGE"};
// Plays the looping effect of an altar attribute type, 0 to 3, over the object; nothing for
// another type.
void MarkJiTanAttr(SceneObj& object, int attr_type);

// ---- Result delays. One per key: arming a key again cancels the pending one, so the latest
// message wins. A delay at or below 0 fires on the next frame.
void ArmDelay(std::string_view key, double seconds, std::function<void()> fire);
void CancelDelay(std::string_view key);

// ---- Kick-out time, in server seconds; 0 for none. Shown on the HUD's dungeon icon, but in
// scenes with their own clock.
void SetOutFbTime(int64_t t);
// The same for the way out that a run's end opens: the player is put out when it comes, and the
// lose panel does not take it for the dungeon's clock.
void SetOutFbTimeAfterEnd(int64_t t);
// Every dungeon scene logic calls this when it leaves its scene.
void ClearFbSceneLogicInfo();
// The question that the leave confirm asks; an empty text keeps the one before.
void SetLevaeFbContent(const std::string& text);
// Asks whether to leave, and leaves on yes.
void OnLeaveFBHandler();
// The HUD's leave button: the confirm with the question its scene set.
void AskToLeave();
// Closes the leave confirm when it is open.
void CloseLevelFBPanel();

// ---- The run's records, read-only, and the choice that other kinds make in them.
const FuBenData& Records();
// What the main role takes from the team experience run just ended: the reward of its last wave.
RewardList WujinjitanFinishReward();
// The kind entered from the hall, to return to when its result closes.
void SetEnterFb(std::optional<int> fb_type);
// The cards that a story run's settlement deals from, which the story dungeon hands over.
void SetStoryRollPool(RewardList roll_list);

// ---- Registries and seams that the kinds of dungeon fill.
bool Running();
// The in-scene panels that scene logics open, which their owners register.
ScenePanels& Panels();
// What the hall answers for the runtime.
FuBenHallSeams& Hall();
// What the results of a run ask of the features that own the models they read.
FuBenResultSeams& ResultSeams();
// What the runtime's own task-follow pages ask of the features that own some records.
TaskFollowBuilders& PageBuilders();
// The in-scene star panels and the scene's records that the hall follows.
DungeonScene& InScene();

}  // namespace dungeon
}  // namespace corvanth
