#pragma once

#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BossData;
struct BossListRow;

// The word that a boss is about to come back, at the right of the screen, with a way there: a
// walk in its own ground, else the entry into its ground.
class BossForenoticeView : public XuiBaseView {
 public:
  explicit BossForenoticeView(BossData& data);
  ~BossForenoticeView() override;

  // kind is a BossSceneKind; layer is the notice's layer, or its level for the cross kinds.
  void SetShowData(int kind, int layer, int boss_id);
  int BossId() const { return boss_id_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void OnGo();
  const BossListRow* Lookup() const;

  BossData& data_;
  int kind_ = -1;
  int layer_ = 0;
  int boss_id_ = 0;
  int big_icon_ = 0;
  int boss_level_ = 0;
  std::string boss_name_;
};

}  // namespace corvanth
