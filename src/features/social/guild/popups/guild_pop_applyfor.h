#pragma once

#include <vector>

#include "base/handle.h"
#include "features/social/guild/model/guild_records.h"
#include "features/social/guild/popups/guild_applyfor_item.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// The roles that asked to join the player's guild, newest first, with accept and refuse for each
// and for all.
class GuildPopApplyfor : public XuiBaseView {
 public:
  explicit GuildPopApplyfor(GuildData& data);

  // Accept (opt_type::pass) or refuse everybody, after asking.
  void OnClickAll(int result);

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void AnswerAll(int result);

  Handle<ListView<GuildApplyforItem>> list_;
};

// The applicants as the pop-up lists them: the server's list from its last entry to its first.
std::vector<GuildApplyForEntry> ApplicantsNewestFirst(const GuildApplyForList& applicants);

}  // namespace corvanth
