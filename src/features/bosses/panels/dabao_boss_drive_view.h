#pragma once

#include "protocol/scene_type.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Tells the player why they were put out of a boss ground, and goes by itself after ten seconds.
class DabaoBossDriveView : public XuiBaseView {
 public:
  DabaoBossDriveView();

  // The ground the player was driven out of; its picture says why.
  void setFromBossType(SceneType scene_type) { from_type_ = scene_type; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  SceneType from_type_ = SceneType::DABAO_BOSS;
};

}  // namespace corvanth
