/*
 * Links the guild's warehouse, exchange, welfare and star pages to the server. The constructor
 * registers the messages, the two mirrors, the item tip's actions and the four tabs, and keeps
 * what they return in scope_. Requests are static and only send; what they bring about comes back
 * as a message. An arrival is stored first, in GuildData or in a mirror of model_, and then
 * flush_wanted names the tab to redraw.
 */
#include "features/social/guild/storage/guild_storage.h"

#include <functional>
#include <string>
#include <utility>

#include "features/common/tips/item_tip_parts.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/storage/guild_exchange_page.h"
#include "features/social/guild/storage/guild_fuli_page.h"
#include "features/social/guild/storage/guild_lingyu_page.h"
#include "features/social/guild/storage/guild_storage_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"

namespace corvanth {

// The connected callbacks capture this, so they must not outlive the object; their tokens are
// gathered in scope_ for that reason.
GuildStorage::GuildStorage(GuildData& data) : data_(data) {
  RegisterProtocol<CSGuildLingdiReward>();
  RegisterProtocol<CSGuildDayReward>();
  RegisterProtocol<CSGuildExchange>();
  RegisterProtocol<CSGuildStorgeOperate>();
  RegisterProtocol<CSGuildStorgeDiscardItem>();
  RegisterProtocol<CSLingyuOperate>();
  RegisterProtocol(&GuildStorage::OnGuildStorgeInfo);
  RegisterProtocol(&GuildStorage::OnGuildStorgeChangeInfo);
  scope_ += model_.exchanges.Register();
  scope_ += model_.stars.Register();
  // Exchanges and stars have no handler that copies fields: the mirror holds the message itself,
  // and the callback has only the redraw left to do.
  scope_ += model_.exchanges.Connect([this] { OnGuildExchangeInfo(); });
  scope_ += model_.stars.Connect([this] { OnLingYuInfo(); });

  // What the item tip offers in the warehouse and in the donation pop-up.
  scope_ += ItemTipParts::AddAction(
      {"btn_guild_take", Lang("Guild", "TakeOutEquip"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTip::FROM_STORGE_ON_GUILD_STORGE; },
       [](const TipItem& tip) {
         // Taking out names the cell and the item in it, and asks for the tip's whole stack: 20
         // pieces in the cell send a count of 20.
         SendStorgetOutItem(tip.item.index, tip.item.item_id, static_cast<int>(tip.item.num));
       }});
  scope_ += ItemTipParts::AddAction(
      {"btn_guild_put", Lang("Guild", "PutInEquip"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTip::FROM_BAG_ON_GUILD_STORGE; },
       [](const TipItem& tip) {
         SendStorgetPutItem(tip.item.index, static_cast<int>(tip.item.num));
       }});
  RegisterPages();
}

void GuildStorage::RegisterPages() {
  const std::string window(GuideModuleName::Guild);
  // The page keeps a reference to the guild data, so std::ref hands over the object itself and not
  // a copy that would miss later messages.
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::CK, PageOf<GuildStoragePage>(std::ref(data_)),
                             {{"guild_storage_ui_cfg", "layout_cangku"}}));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::DH, PageOf<GuildExchangePage>(std::ref(data_)),
                             {{"guild_storage_ui_cfg", "layout_exchange"}}));
  scope_ += TabRegistry::AddPage(
      window,
      GuildView::Tab(GuildViewIndex::FL, PageOf<GuildFuliPage>(std::ref(data_)),
                     {{"guild_storage_ui_cfg", "layout_guild_fuli"}}, RemindId::guild_lingdi_fuli));
  // The star page reads model_ and not data_, and takes it as const: it can show the levels but
  // not change them.
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::LL, PageOf<GuildLingYuPage>(std::cref(model_)),
                             {{"guild_storage_ui_cfg", "layout_lingyu"}}));
}

// ---- Requests ----

void GuildStorage::SendStorgeOperate(int type, int p1, int p2, int p3, int p4) {
  Send(CSGuildStorgeOperate{type, p1, p2, p3, p4});
}

void GuildStorage::SendSorgeReqInfo() {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_REQ_INFO);
}

void GuildStorage::SendStorgetPutItem(int p1, int p2) {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_PUTON_ITEM, p1, p2);
}

void GuildStorage::SendStorgetOutItem(int p1, int p2, int p3) {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_TAKE_ITEM, p1, p2, p3);
}

void GuildStorage::SendStorgetDiscardItem(std::vector<GuildStorgeDiscardEntry> list) {
  // The size is read before the list is moved into the message, as a moved-from vector no longer
  // promises its old size.
  const int count = static_cast<int>(list.size());
  Send(CSGuildStorgeDiscardItem{count, std::move(list)});
}

// ---- Handlers ----

void GuildStorage::OnGuildStorgeInfo(const SCGuildStorgeInfo& message) {
  // All three parts are stored before the redraw is asked for, because the warehouse page reads
  // the cells, the open count and the score in one refresh.
  data_.SetOpengridCount(message.open_grid_count);
  data_.SetGuildStorgeList(message.item_list);
  data_.SetStorgeScore(message.guild_storage_score);
  data_.flush_wanted.Emit(GuildViewIndex::CK);
}

void GuildStorage::OnGuildStorgeChangeInfo(const SCGuildStorgeChange& message) {
  // A change carries one cell, so the open count and the score keep their last values.
  data_.SetGuildStorgeCell(message.item_data);
  data_.flush_wanted.Emit(GuildViewIndex::CK);
}

// Today's exchange counts came: the exchange page asks its tab to redraw.
void GuildStorage::OnGuildExchangeInfo() { data_.flush_wanted.Emit(GuildViewIndex::DH); }

// The territory stars came: the star page asks its tab to redraw.
void GuildStorage::OnLingYuInfo() { data_.flush_wanted.Emit(GuildViewIndex::LL); }

}  // namespace corvanth
