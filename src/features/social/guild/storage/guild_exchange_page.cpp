/*
 * Lists the guild exchange's configured items and sends an exchange request when an item's button
 * is tapped. The page hands the table's rows to the list, and each cell draws its row with the
 * guild level and the exchange count read from shared data at flush time, so a change in either
 * shows only after another flush.
 */
#include "features/social/guild/storage/guild_exchange_page.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/storage/guild_storage_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kLimitFontSize = 22;
constexpr int kOneExchange = 1;

}  // namespace

int ExchangeItemRender::TimesLeft(const GuildStorageData& exchanges, const GuildExchangeRow& row) {
  // The subtraction is done in 64 bits, so it cannot overflow int. A limit of 5 with 3 exchanges
  // made gives 2; with 7 made it gives 0, not -2.
  return ClampToInt(
      std::max<int64_t>(0, int64_t{row.max_day_times} - exchanges.GetExchangeList(row.item_id)));
}

void ExchangeItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  OnClick("btn_guild_exchange", [this] {
    if (HasData()) GuildStorage::SendGuildExchangeReq(GetData().item_id, kOneExchange);
  });
}

void ExchangeItemRender::OnFlush() {
  if (!HasData()) return;
  const GuildExchangeRow& row = GetData();
  const GuildData& data = GuildData::Instance();
  cell_->SetData({.item_id = row.item_id, .num = 0, .is_bind = 0});
  const ItemConfig* config = ItemCatalogue::GetItemConfig(row.item_id);
  Text("lbl_exchange_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  // A guild exactly at the limit passes: for a limit of 3, level 2 gets the notice and level 3 the
  // price.
  const bool too_low = row.guild_level_limit > data.GUILDVO.guild_level;
  Show("layout_exchange_limit", !too_low);
  if (too_low) {
    Rich("rich_exchange_limit")
        .Set(HtmlTool::GetHtml(Lang("Guild", "ExchangeLvLimit", row.guild_level_limit),
                               COLOR3B::LIGHT_BROWN, kLimitFontSize));
    return;
  }
  // Clears the notice that an earlier flush of this cell may have left.
  Rich("rich_exchange_limit").Set("");
  Text("lbl_exchange_price").Set(Format("%d", row.cost_gongxian));
  Text("lbl_exchange_count").Set(Format("%d", TimesLeft(GuildStorageData::Instance(), row)));
}

void GuildExchangePage::LoadCallBack() {
  grid_ = Place<ListView<ExchangeItemRender>>("ph_exchange_grid");
  grid_->SetDataList(data_.Config().exchange_config);
  grid_->JumpToIndex(1);
}

void GuildExchangePage::OnFlush(const FlushRequests&) {
  grid_->SetDataList(data_.Config().exchange_config);
  Text("lbl_dh_zhangong").Set(Format("%d", RoleData::Vo().guild_gongxian));
}

}  // namespace corvanth
