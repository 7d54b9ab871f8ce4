#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "features/dungeons/scene/scene_panels.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class DungeonScene;
struct DailyEndViewData;
class FuBenEndView;
class FuBenLoseView;
class FuBenNextView;
class FuBenResults;
class FuWenJieSuoView;
class NewPlayerFb;
struct RuneFetchRow;
class TaskFollowBuilders;
class TeamEquipFb;

// What the dungeon hall answers for the runtime; neutral until the hall plugs in.
struct FuBenHallSeams {
  // Opens the hall on the tab of a dungeon kind; false when the kind has no tab there.
  Seam<bool(int fb_type)> open_tab_of_kind{"open_tab_of_kind"};
  // Takes the hall's pending guide flag ("task|time|step"), clearing it; empty when none.
  Seam<std::string()> take_guide_flag{"take_guide_flag"};
  // Whether a guide flag waits, without clearing it.
  Seam<bool()> exist_guide_flag{"exist_guide_flag"};
  // Stores a guide flag, for a scene that moves the guide on by a step.
  Seam<void(std::string)> put_guide_flag{"put_guide_flag"};
  // Leaving the team experience dungeon makes the hall enter team dungeons as a team again.
  Seam<void()> enter_as_team{"enter_as_team"};
  // Whether the pet dungeon's last reward record says the run failed.
  Seam<bool()> pet_run_failed{"pet_run_failed"};
  // The bounty panel's word tip: an id above 0 shows that tip, 0 hides it. The panel ignores it
  // while it is closed.
  Seam<void(int tip_id)> vist_word_img{"vist_word_img"};
};

// The dungeon runtime: sends every generic dungeon request, keeps the run's records, opens the
// shared result panels and the task follow, and counts down the kick-out on the HUD. Other
// features reach it through this header only: they open its panels, add task-follow pages for
// their scene types and arm result delays of their own.
class FuBenCtrl : public BaseController, public Singleton<FuBenCtrl> {
 public:
  FuBenCtrl();
  ~FuBenCtrl();

  FuBenData& Data() { return data_; }
  FuBenHallSeams& Hall() { return hall_; }
  // What the results of a run ask of the features that own the models they read.
  FuBenResultSeams& ResultSeams();
  // The in-scene panels that scene logics open, which their owners register.
  ScenePanels& Panels() { return panels_; }
  // What the player sees inside a dungeon: its scene logics and in-scene panels.
  DungeonScene& InScene() { return *scene_; }
  // Both team equipment dungeons.
  TeamEquipFb& TeamEquip() { return *team_equip_; }
  const ScenePanels& Panels() const { return panels_; }
  const FuBenData& Data() const { return data_; }

  // ---- Requests. A parameter not given is sent as 0.
  static void SendEnterFB(int fb_type, int p1 = 0, int p2 = 0, int p3 = 0);
  static void SendEnterDailyFb(int p1, int p2 = 0) { SendEnterFB(FBCT_DAILY_FB, p1, p2); }
  static void SendEnterLingyuFb(int p1, int p2 = 0) { SendEnterFB(FBCT_LINGYUFB, p1, p2); }
  static void SendEnterStoryFb(int chapter, int level, int p3 = 0) {
    SendEnterFB(FBCT_STORYFB, chapter, level, p3);
  }
  static void SendEnterPaTaFb() { SendEnterFB(FBCT_PATA); }
  // Layers from 0. A negative layer is no choice, and sends nothing.
  static void SendTongBiFb(int layer) { SendLayerEnter(FBCT_TONGBIBEN, layer); }
  static void SendPETFb(int layer) { SendLayerEnter(FBCT_PETBEN, layer); }
  static void SendLayerEnter(int fb_type, int layer) {
    if (layer >= 0) SendEnterFB(fb_type, layer);
  }
  static void SendTaFangFb() { SendEnterFB(FBCT_TAFANG); }
  // Jumps first, and asks to enter when the jump ends.
  void SendEnterWelkinFb();
  static void SendLeaveFB();
  static void SendSwipeFB(int fb_type, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0);
  static void SendBuyFBEnterTimes(int fb_type, int p1 = 0);
  static void SendFBReqNextLevel();
  static void SendFbGuwu(int is_gold);
  static void SendZoneGuwu(int is_gold);
  static void SendTeamTowerDefendNextWave();
  static void SendTeamTowerdefendFbOperate(int operate, int p1 = 0);
  static void SendMgxfTeamFbTouchDoor(int layer, int door_index);
  static void SendStoryFBAutoReq(int chapter, int level, int is_recycle);
  static void SendBuildTowerReq(int operate_type, int p1 = 0, int p2 = 0);
  static void SendWuJinJiTanReq(int req_type);
  static void SendYuanGuFBReq(int req_type);

  // ---- Result panels.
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
  void CloseFuBenNextView();
  // The runes a floor unlocked; when it closes it opens the next-floor panel with the record
  // handed over before.
  void OpenFuWenView(std::vector<RuneFetchRow> runes);
  void SetDataForFuWenView(const CommonPassVo& pass);
  // The end of the beast plaza or the tower of demons, with its reward taken up to three times.
  void OpenFuBenEndView(const DailyEndViewData& data);
  void CloseFuBenEndView();
  // Reopens the hall on the tab of the kind last entered; the common win and lose panels call it
  // when they close.
  void OpenEnteredFBView();

  // ---- The new-player dungeon's panel, which its scene logic opens and closes.
  void OpenNewPlayerView();
  void CloseNewPlayerView();

  // ---- Task follow: pages by scene type, added by whoever owns the kind.
  // The runtime's own builders, and what they ask of the features that own some records.
  TaskFollowBuilders& PageBuilders() { return *page_builders_; }
  [[nodiscard]] Token RegisterTaskFollowBuilder(SceneType scene_type, TaskFollowBuilder builder);
  // The pages of the current scene; empty where no kind builds any.
  TaskFollowPages GetFormatTaskData() const;
  void OpenTaskFollow();
  void CloseTaskFollow();
  void UpdataTaskFollow();

  // ---- Result delays. One per key: arming a key again cancels the pending one, so the latest
  // message wins. A delay at or below 0 fires on the next frame.
  void ArmDelay(std::string_view key, double seconds, std::function<void()> fire);
  void CancelDelay(std::string_view key);

  // ---- Leave confirm and kick-out time.
  void SetLevaeFbContent(const std::string& text);
  void OnLeaveFBHandler();
  void CloseLevelFBPanel();
  // Stores the time and shows it on the HUD's dungeon icon, but in scenes with their own clock.
  void SetOutFbTime(int64_t t);
  // Every dungeon scene logic calls this when it leaves its scene.
  void ClearFbSceneLogicInfo();

  // ---- Handlers.
  void OnSceneFbTimeOut(const SCSceneFbTimeOut& msg);
  void OnFbCanEnterResult(const SCFbCanEnterResult& msg);
  static void LeapIntoDungeon(int fb_type, std::function<void()> then);
  void OnFbSceneLogicInfo(const SCFBSceneLogicInfo& msg);
  void OnTowerDefendInfo(const SCTowerDefendInfo& msg);
  void OnWeaponFbSceneInfo(const SCWeaponFbSceneInfo& msg);
  void OnEquipFbSceneInfo(const SCEquipFbSceneInfo& msg);
  void OnWelfareFbSceneInfo(const SCWelfareFbSceneInfo& msg);
  void OnFbPickInfo(const SCFbPickInfo& msg);
  void OnSCFBDropInfo(const SCFBDropInfo& msg);
  void OnSCNewPlayerFBInfo(const SCNewPlayerFBInfo& msg);
  void OnSCKillGodTwoerFBInfo(const SCKillGodTwoerFBInfo& msg);
  void OnSCKillGodTowerSceneInfo(const SCKillGodTowerSceneInfo& msg);
  void OnYizhandaodiInfo(const SCYizhandaodiInfo& msg);
  void OnYizhandaodiFinish(const SCYizhandaodiFinish& msg);
  void OnCrossPasturePlayerInfo(const SCCrossPasturePlayerInfo& msg);

 private:
  void RegisterMessages();
  void ConsumeGuideFlag(int step);
  void UpdataWeaponFbSceneInfo(SCWeaponFbSceneInfo msg);

  FuBenData data_;
  FuBenHallSeams hall_;
  std::unique_ptr<FuBenResults> results_;
  ScenePanels panels_;
  std::unique_ptr<DungeonScene> scene_;
  std::unique_ptr<NewPlayerFb> new_player_;
  std::unique_ptr<TeamEquipFb> team_equip_;
  std::unique_ptr<FuBenLoseView> lose_view_;
  std::unique_ptr<FuBenNextView> next_view_;
  std::unique_ptr<FuWenJieSuoView> fuwen_jiesuo_view_;
  std::unique_ptr<FuBenEndView> end_view_;
  std::unique_ptr<Alert> level_fb_alert_;
  std::string level_fb_text_;
  Registry<SceneType, TaskFollowBuilder> builders_{"task_follow_builders"};
  std::unique_ptr<TaskFollowBuilders> page_builders_;
  std::map<std::string, Scope, std::less<>> delays_;
  bool task_follow_open_ = false;
};

}  // namespace corvanth
