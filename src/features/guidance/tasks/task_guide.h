#pragma once

#include <functional>
#include <optional>

#include "base/handle.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "features/guidance/tasks/task_chains.h"

namespace corvanth {

class SceneObj;

// A window that belongs to an NPC, and closes when the role walks away.
struct NpcBoundWindow {
  int npc_id = 0;
  std::function<void()> close;
};

// The guidance windows that the developer's fast mode taps through each frame, in this order.
enum class FastModeClick {
  kUnlockShowcase,
  kUseItemPrompt,
  kGesture,
  kDrag,
  kGuideMask,
  kIntroduction,
};

// Plays the tasks while the player leaves the role alone. It only decides when to act: the steps
// are TaskCtrl's. Times are frame times.
class TaskGuide : public Singleton<TaskGuide> {
 public:
  static constexpr const char* kSecondCopyLog = "[TaskGuide] attempt to create singleton twice!";

  TaskGuide();

  // True while something has the player's attention, such as a cut-scene: nothing is started.
  Hooks<bool()> attention_holders{"attention_holders"};
  // Every frame of the developer's fast mode, whatever waits for a tap takes this for one.
  Registry<FastModeClick, std::function<void()>> fast_mode_clicks{"fast_mode_clicks"};
  // The escort's window, while it is open.
  Seam<std::optional<NpcBoundWindow>()> escort_window{"escort_window"};

  // Switches of the guide's parts, all on in play.
  bool is_open_xin_shou = true;             // The newcomer's start and idle-resume rules.
  bool is_normal_guide = true;              // Gathers, re-talks, auto-answers and walk-aways.
  bool is_auto_do_task = true;              // Newcomers' NPC dialogues answer themselves.
  bool is_open_auto_to_commit_task = true;  // Older roles hand in finished kills by themselves.

  void StopGuide() { is_can_guide_ = false; }
  void StartGuide() { is_can_guide_ = true; }
  bool IsCanGuide() const { return is_can_guide_; }
  // Fast mode answers dialogues sooner and treats roles up to a higher level as newcomers; switched
  // off, it gives back what it changed.
  void SetGmAuto();
  void ClearAll();

  // ---- The newcomer's main task ----
  void StartGame() { xinshou_cache_.is_start_guide = xinshou_cache_.is_auto_ing = true; }
  void SetXinShouTasking(bool on) { xinshou_cache_.is_auto_ing = on; }
  void SuspendXinshou(double seconds) { xinshou_cache_.prve_check_time = now_time_ + seconds; }
  void CacheAutoTask(int task_id) { xinshou_cache_.task_id = task_id; }
  void ClearTaskCache() { CacheAutoTask(0); }

  // ---- Gathering ----
  void CacheAutoGather(int task_id, int gather_id);
  void ClearAutoGather() { gather_cache_.auto_task_id = gather_cache_.auto_gather_id = 0; }

  // ---- The daily, guild, reward and ring tasks ----
  TaskChains& Chains() { return chains_; }

  // ---- The NPC dialogue ----
  void OnDialogViewOpen(int npc_id);
  void OnDialogViewClose(int npc_id);
  // When the open dialogue will be answered for the player; nothing if it will not be.
  std::optional<double> GetNextAutoDoTaskTime() const;
  static bool GetIsAroundNpc(const SceneObj* npc);

 private:
  struct NewcomerCache {
    int task_id = 0;
    bool is_start_guide = false;
    bool is_auto_ing = false;
    double prve_check_time = 0;  // No check runs before this.
  };
  struct GatherCache {
    int auto_task_id = 0;
    int auto_gather_id = 0;
    double prve_check_time = 0;
  };
  struct CommitCache {
    int task_id = 0;
    double to_commit_task_time = 0;
  };

  void Update(double now);
  void ClickThroughGuidance() const;
  bool IsNewcomer() const;
  void NoteIdleness();
  bool IsLeftAlone() const;
  void WakeNewcomerLoop();
  void CheckAutoTask();
  void CheckAutoGather();
  void CheckAutoDialogAgain();
  void CheckAutoEndDialog();
  void CheckAutoCloseDialog();
  void CheckAutoCommitTask();
  void FollowAfresh(int task_id);

  void OnOneTaskDataChange(int task_id, int reason);
  void OnTaskDataChange() { prve_task_update_time_ = now_time_; }
  bool HasSettledChange() const;
  void ClearTaskUpdateCache() { prve_task_update_time_.reset(); }
  void ClearAutoCommitTaskCache() { auto_commit_task_cache_ = {}; }
  void ResetFreeTime() { prve_free_time_.reset(); }
  void OnClearAllOperate();
  void OnTargetChange(SceneObj* target);

  bool is_can_guide_ = true;
  bool is_open_gm_auto_ = false;
  bool saved_is_auto_do_task_ = true;  // From before fast mode.
  double now_time_ = 0;
  NewcomerCache xinshou_cache_;
  GatherCache gather_cache_;
  CommitCache auto_commit_task_cache_;
  TaskChains chains_;
  std::optional<double> prve_free_time_;         // Since when the role has stood idle.
  std::optional<double> prve_task_update_time_;  // Of a change that has not been acted on.
  std::optional<double> prve_open_time_;         // Of a dialogue that has not been answered.
  int prve_dialog_npc_id_ = 0;
  double walk_away_check_time_ = 0;
  Token ring_restart_;
  Handle<SceneObj> target_;  // The last target chosen, to tell a new choice from a repeat.
  Scope scope_;
};

}  // namespace corvanth
