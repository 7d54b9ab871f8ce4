#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// The guild window's secret-realm page: what the realm is, and one button that takes the member in
// while the realm is open and the guild has not passed it yet.
class GuildMiJingPage : public TabPage {
 public:
  explicit GuildMiJingPage(const GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override { InitMiJingView(); }
  void OnFlush(const FlushRequests&) override { OnFlushMiJingView(); }
  void ReleaseCallBack() override { DeleteMiJingView(); }

  void InitMiJingView();
  void OnFlushMiJingView();
  // The page makes no dialog, so nothing of its own is freed.
  void DeleteMiJingView() {}

  const GuildData& data_;
};

}  // namespace corvanth
