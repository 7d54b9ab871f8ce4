#pragma once

#include <string>

#include "base/handle.h"
#include "protocol/boss_cross.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BossData;

// One line of the cross-server drop record, as markup: when, who, where, from which boss, what
// and how many. The picker's name is escaped, so a name cannot draw links or colours.
std::string KfDropRecordLine(const CrossBossDropRecord& record);

// One pickup, on a background that alternates with its neighbours.
class KfDropRender : public UnmarkedRender<CrossBossDropRecord> {
 private:
  void OnFlush() override;
};

// The lobby's tab of what was picked up from the cross-server and sacred bosses, newest first.
class KfDropRecordPage : public TabPage {
 public:
  explicit KfDropRecordPage(BossData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  BossData& data_;
  Handle<ListView<KfDropRender>> drop_list_;
};

}  // namespace corvanth
