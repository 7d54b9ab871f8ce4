#pragma once

#include "base/token.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
struct GuildLevelRow;

// The guild-wide inspire buff of this guild level and of the next, which the leader or deputy
// switches on for the whole guild.
class GuildBuildPage : public TabPage {
 public:
  explicit GuildBuildPage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  // Nothing changes without a row: the highest level keeps what its next group showed.
  void UpdateBuffAttr(const GuildLevelRow* row, bool is_next);
  // Leader and deputy only; while the buff is on the role, it asks first.
  void OnClickInspire();

  GuildData& data_;
  int hall_type_ = 1;
  Token confirm_;
};

}  // namespace corvanth
