/*
 * Shows the guild's red packets as a grid of live packets and a list of records, both read from
 * the guild data's red_pockets. Showing the page asks the server for the list and marks the grid
 * for a rebuild; each flush then either rebuilds the grid or refreshes its cells in place.
 */
#include "features/social/guild/red_pocket/guild_red_packet_page.h"

#include <algorithm>
#include <ranges>

#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "framework/language.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

// Sorting makes the comparison blind to order: packets 7, 3 and packets 3, 7 count as the same
// set.
std::vector<int> SortedIds(const std::vector<GuildRedPocketView>& packets) {
  std::vector<int> ids;
  for (const GuildRedPocketView& packet : packets) ids.push_back(packet.entry.id);
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

void GuildRedPacketPage::InitRedPacketView() {
  CreateRedPacketGrid();
  CreateRedPacketJiLuList();
  Show("layout_blank_tip", false);
  OnClick("btn_red_tips", [this] { OnClickRedPocketTips(); });
  force_rebuild_ = true;
}

void GuildRedPacketPage::CreateRedPacketGrid() {
  grid_ = Place<GridScroll<RedPocketGridItemRender>>("ph_red_scroll");
}

void GuildRedPacketPage::CreateRedPacketJiLuList() {
  records_ = Place<ListView<RedPocketJiLuItemRender>>("ph_jilu_list");
}

// The nodes go with the page; only the handles are let go here.
void GuildRedPacketPage::DeleteRedPacketView() {
  grid_ = {};
  records_ = {};
}

void GuildRedPacketPage::ShowRedPacketCallBack() {
  grid_->JumpToIndex(1);
  // Stays set until the next flush, which rebuilds the grid even if the packets are the same.
  force_rebuild_ = true;
  GuildRedPockets::SendGuildRedPocketOperate(
      GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST);
}

void GuildRedPacketPage::OnClickRedPocketTips() const {
  DescTip::SetContent(Lang("Guild", "GuildTips"), Lang("Guild", "GuildAfterTips"));
}

void GuildRedPacketPage::OnFlushRedPacketView() {
  const GuildRedPocketData& packets = data_.red_pockets;
  // An empty list leaves the record as it was.
  if (!packets.GetRedPocketListInfo().empty())
    records_->SetDataList(packets.GetRedPocketListInfo());
  std::vector<GuildRedPocketView> live = packets.GetRedPocketListInfoPrune();
  Show("layout_blank_tip", live.empty());
  if (NeedsRebuild(live)) {
    // The list is moved away here, so anything that reads it, like the blank tip above, must come
    // before.
    grid_->SetDataList(std::move(live));
    grid_->JumpToIndex(1);
  } else {
    UpdateInPlace(live);
  }
  force_rebuild_ = false;
}

bool GuildRedPacketPage::NeedsRebuild(const std::vector<GuildRedPocketView>& fresh) const {
  if (force_rebuild_) return true;
  const std::vector<GuildRedPocketView> shown = grid_->GetDataList();
  // The cheap size test goes first. An empty grid is always rebuilt, as it has no cells to update.
  if (shown.empty() || shown.size() != fresh.size()) return true;
  return SortedIds(shown) != SortedIds(fresh);
}

// Each cell keeps its place and takes its packet's new record.
void GuildRedPacketPage::UpdateInPlace(const std::vector<GuildRedPocketView>& fresh) {
  const std::vector<GuildRedPocketView> shown = grid_->GetDataList();
  for (int cell = 1; cell <= static_cast<int>(shown.size()); ++cell) {
    // Cells count from 1, the list from 0.
    const int id = shown[cell - 1].entry.id;
    // Searches from the back, so the last record wins if an id is listed twice. A cell without a
    // match keeps its old record.
    const auto found =
        std::ranges::find(std::views::reverse(fresh), id,
                          [](const GuildRedPocketView& view) { return view.entry.id; });
    if (found != std::views::reverse(fresh).end()) grid_->UpdateOneCell(cell, *found);
  }
}

}  // namespace corvanth
