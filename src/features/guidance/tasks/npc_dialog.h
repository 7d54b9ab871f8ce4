#pragma once

#include "base/singleton.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class RewardRow;

// What an NPC has to say, with the task that it gives or takes back.
class NpcDialog : public XuiBaseView, public Singleton<NpcDialog> {
 public:
  NpcDialog();

  // Opens the dialogue, or turns the open one to that NPC.
  void TalkTo(int npc_id);
  // Open, or waiting for the player to come back from a window of their own.
  bool IsOpenOrWaiting() const;
  int GetNpcId() const { return npc_id_; }
  // 0 for none.
  int GetNpcTaskId() const { return task_id_; }
  int GetNpcTaskStatus() const;
  // Whether its task can be accepted or handed in.
  bool WantsAnswer() const;
  // Accepts the task or hands it in, if that can be done, and closes.
  void DoDialog();
  std::optional<GuideTarget> GetGuideUI() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ChooseTask();
  void ShowCountDown();

  int npc_id_ = 0;
  int task_id_ = 0;
  Handle<RewardRow> rewards_;
};

}  // namespace corvanth
