#pragma once

#include <memory>

#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class GuildData;

// The guild bonfire: the guild's funds against what lighting it costs, and one button that lights
// it or, once it burns, takes the role there. The leader and the deputy are asked before the
// funds are spent.
class GuildBonfirePage : public TabPage {
 public:
  explicit GuildBonfirePage(GuildData& data);
  ~GuildBonfirePage() override;

  void OnClickOpen();

 private:
  void LoadCallBack() override { InitBonfireView(); }
  void OnFlush(const FlushRequests&) override { OnFlushBonfireView(); }
  void ReleaseCallBack() override { DeleteBonfireView(); }

  void InitBonfireView();
  void OnFlushBonfireView();
  void DeleteBonfireView();

  GuildData& data_;
  std::unique_ptr<Alert> alert_;  // Made on the first leader's tap.
};

}  // namespace corvanth
