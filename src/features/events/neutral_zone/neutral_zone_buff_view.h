#pragma once

#include "features/events/neutral_zone/neutral_zone_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What the bricks in the role's guild building give, and the button that takes the buff.
class NeutralZoneBuffView : public XuiBaseView {
 public:
  explicit NeutralZoneBuffView(const NeutralZoneData& data);
  ~NeutralZoneBuffView() override;

  // The bricks in that guild's entry of the earlier building list; 0 without one.
  static int GuildBricks(const NeutralZoneData& data, int guild_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;

  const NeutralZoneData& data_;
};

}  // namespace corvanth
