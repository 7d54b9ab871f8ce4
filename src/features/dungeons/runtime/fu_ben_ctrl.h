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
#include "features/dungeons/hall/hall_seams.h"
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

// The dungeon runtime: keeps the run's records, opens the shared result panels and the task
// follow, and counts down the kick-out on the HUD. Other features reach it through its face,
// dungeon_api.h, which also sends the generic dungeon requests.
class FuBenCtrl : public BaseController, public Singleton<FuBenCtrl> {
 public:
  FuBenCtrl();
  ~FuBenCtrl();

  // Clears the task guide first: entering a dungeon ends the guide's walk.
  static void SendEnterFB(int fb_type, int p1, int p2, int p3);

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
  void OpenFuWenView(const std::vector<RuneFetchRow>& runes);
  void SetDataForFuWenView(const CommonPassVo& pass);
  // The end of the beast plaza or the tower of demons, with its reward taken up to three times.
  void OpenFuBenEndView(const DailyEndViewData& data);
  void CloseFuBenEndView();
  // Reopens the hall on the tab of the kind last entered; the common win and lose panels call it
  // when they close.
  void OpenEnteredFBView();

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
  void OnFbSceneLogicInfo(const SCFBSceneLogicInfo& msg);
  void OnFbPickInfo(const SCFbPickInfo& msg);
  void OnSCFBDropInfo(const SCFBDropInfo& msg);

 private:
  void RegisterMessages();
  void ConsumeGuideFlag(int step);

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
