/*
 * Lists the guild founding rewards and picks for each between a claim button and a mark. The page
 * hands the rows of the shared opening data to the list, and each row asks that data for its taken
 * flag, its stock and whether it may be claimed. The place in the list, from 1, leads all three
 * lookups and the claim request, so the list must keep the table's order.
 */
#include "features/events/server_activity/opening/open_inneglectable.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "open_server_activity_ui_cfg";
constexpr int kListOrder = 300;

}  // namespace

void ActGuildItemRender::CreateChild() {
  Rich("rich_desc").SetAlign(HAlign::kCenter, VAlign::kCenter);
  for (int k = 0; k < kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  OnClick("btn_lingqu", [this] { OnCreateGuildLingQu(); });
}

// Place 1 is tested first, whatever its row asks for. A condition of 0 or 1 members names the
// guild level alone. A row that needs 20 members picks CreateGuildTips4 for a guild of 15 and
// CreateGuildTips3 from 20 on.
std::string ActGuildItemRender::ConditionText(const GuildFoundingRow& row) const {
  if (GetIndex() == 1) return Lang("OpenServer", "CreateGuildTips1");
  if (row.reward_condition <= 1) return Lang("OpenServer", "CreateGuildTips2", row.reward_level);
  const bool met = row.guild_member_count >= row.reward_condition;
  return Lang("OpenServer", met ? "CreateGuildTips3" : "CreateGuildTips4", row.reward_condition,
              row.guild_member_count, row.reward_condition);
}

void ActGuildItemRender::OnFlush() {
  if (!HasData()) return;
  const GuildFoundingRow& row = GetData();
  const ActOpeningData& opening = ServerActivityData::Instance().opening;
  const int position = GetIndex();
  const int flag = opening.GetCreateGuildFlagList(position);
  PushButton& button = Button("btn_lingqu");
  Show("img_lingqu_flag", flag == 1);
  // A flag that is neither 0 nor 1 hides both the button and the mark.
  button.SetVisible(flag == 0);
  // The founder's reward asks for the leader; the others for the guild's level and members.
  button.SetEnabled(opening.CanClaimGuildReward(position, row));
  Rich("rich_desc").Set(HtmlTool::GetHtml(ConditionText(row), COLOR3B::LIGHT_BROWN, kTextSize));
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    const ItemDataWrapper* item = At(row.reward_item, static_cast<int64_t>(k));
    cell->SetVisible(item != nullptr);
    if (item) cell->SetData({.item_id = item->item_id, .num = item->num, .is_bind = 0});
  }
  // The row at place 3 reads entry 4.
  const int left = opening.GetCreateGuildNumList(position + 1);
  Text("lbl_num").Set(std::to_string(left));
  Text("lbl_num").SetColor(left < 1 ? COLOR3B::DARK_RED : COLOR3B::DARK_GREEN);
  // Empty stock overrides what the flag chose above, so this has to come after it: an untaken
  // reward loses its button and shows tag_115, and so does a taken one. The row also looks like
  // this before the server's word, when the stock reads 0.
  if (left < 1) {
    button.SetVisible(false);
    Show("img_lingqu_flag", true);
  }
  Image("img_lingqu_flag").SetPicture(ResPath::GetCommon(left < 1 ? "tag_115" : "tag_107"));
}

void ActGuildItemRender::OnCreateGuildLingQu() const {
  // The request carries the row's place, where the daily shop and the group buy send a seq.
  ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_CREATE_GUILD_REWARD, GetIndex());
}

OpenInneglectable::OpenInneglectable(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kTable, kLayout);
}

void OpenInneglectable::CreateGuildList() {
  auto& list = Place<ListView<ActGuildItemRender>>("ph_list");
  list.SetZOrder(kListOrder);
  list_ = list;
}

void OpenInneglectable::RefreshView(std::string_view flush_param) {
  if (flush_param == kChangeIndex) RefreshTopDesc();
  if (ListView<ActGuildItemRender>* list = list_.Get()) {
    // Read anew on each refresh, because the rows carry the guild's level and member count beside
    // the table's values.
    list->SetDataList(data_.opening.GetOpenInneglectableList());
  }
}

}  // namespace corvanth
