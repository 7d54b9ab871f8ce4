#pragma once

#include <vector>

#include "base/handle.h"
#include "protocol/boss.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BossData;

// One kill: when, and by whom.
class KillRender : public UnmarkedRender<BossKillRecord> {
 protected:
  void OnFlush() override;
};

// Who killed a boss and when: the boss chosen in the lobby, else the cross-server boss last told
// of, or, in the sacred mode, the sacred boss. The mode lasts until the window closes.
class BossKillRecordView : public XuiBaseView {
 public:
  explicit BossKillRecordView(BossData& data);
  ~BossKillRecordView() override;

  void SetShengyuBossRecord(bool sacred) { sacred_ = sacred; }
  bool IsSacredMode() const { return sacred_; }
  // The sacred boss's kills, which the sacred kinds keep; none until they are told.
  void SetSacredKills(std::vector<BossKillRecord> kills) { sacred_kills_ = std::move(kills); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  // Null when there is nothing to show: the list then keeps what it showed.
  const std::vector<BossKillRecord>* Records() const;

  BossData& data_;
  bool sacred_ = false;
  std::vector<BossKillRecord> sacred_kills_;
  Handle<ListView<KillRender>> list_;
};

}  // namespace corvanth
