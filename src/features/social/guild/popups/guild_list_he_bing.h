#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "protocol/guild_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/text/rich_text.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

class LayoutNodes;

// One guild of the merge list: name, leader, level, members and its joining rule.
class CombineListItem : public BaseRender<CombineRow> {
 protected:
  void OnFlush() override;

 private:
  Handle<RichText> rule_;
};

// Picks the guild to ask for a merge: every other guild, searchable by its name and its leader's,
// with the details of the one selected.
class GuildListHeBing : public XuiBaseView {
 public:
  explicit GuildListHeBing(GuildData& data);

  // Fills the details area with the selected guild's record.
  void FlushGuildListShow(const GuildInfoRecord& record);
  void OnClickFind();
  void OnClickCombine();
  std::optional<int> SelectedGuild() const;

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override { FillList(); }
  void FillList();
  void OnSelectRow(const CombineRow& row);

  Handle<ListView<CombineListItem>> list_;
  std::vector<CombineRow> guild_datasource_;
  std::optional<CombineRow> select_guildlist_item_;
};

// The guild record as the merge list's details and the merge request show it. The requirement
// markup differs between the two.
void ShowGuildDetails(const LayoutNodes& nodes, const GuildInfoRecord& record,
                      const std::string& requirement);
// The construction shown for a record: "-/-" when either number is missing.
std::string ConstructionText(const GuildInfoRecord& record);

}  // namespace corvanth
