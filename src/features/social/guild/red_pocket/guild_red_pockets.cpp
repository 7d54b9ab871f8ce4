/*
 * Connects the guild's red packets to the server, the guild window, the HUD, the bag and the tour.
 * A pushed list is stored in the guild data first, and the HUD tip, the guild channel texts, the
 * page and the reminder follow; a push of shares refreshes the open pop-up. Requests leave through
 * one static sender. The registrations made in the constructor call back into this object and are
 * held in scope_.
 */
#include "features/social/guild/red_pocket/guild_red_pockets.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "features/hud/hud.h"
#include "features/social/chat/chat_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/red_pocket/guild_red_packet_page.h"
#include "features/social/guild/red_pocket/guild_red_packet_tips.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/game_net.h"
#include "player/items/bag_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Binds a push of the server to a method of the red packets.
template <Message T>
Token HandlePush(GuildRedPockets& owner, void (GuildRedPockets::*handler)(const T&)) {
  // The callback keeps a reference to the owner, so the returned token must not outlive it.
  return GameNet::Instance().RegisterMsgOperate(
      kMessageInfo<T>,
      [&owner, handler](MessageRef message) { (owner.*handler)(*message.As<T>()); });
}

}  // namespace

// tips_ is built before the body runs, because the body registers it with the tour and the routes.
// scope_ is the last member, so it is destroyed first, while tips_ still exists for the callbacks.
GuildRedPockets::GuildRedPockets(GuildData& data, GuildRedPocketHooks hooks)
    : data_(data), hooks_(std::move(hooks)), tips_(std::make_unique<GuildRedPacketTips>(data)) {
  GameNet::Instance().Pool().Register(kMessageInfo<CSGuildRedPocketOperate>);
  scope_ += HandlePush(*this, &GuildRedPockets::OnGuildRedPocketListInfo);
  scope_ += HandlePush(*this, &GuildRedPockets::OnGuildRedPocketDistributeInfo);
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Guild),
      GuildView::Tab(GuildViewIndex::HB, PageOf<GuildRedPacketPage>(std::ref(data_)),
                     {{"guild_red_pocket_ui_cfg", "layout_red_packet"}},
                     RemindId::guild_redpacket));
  scope_ += BagCtrl::Instance().use_handlers.Add(
      [this](const ItemDataWrapper& item, const ItemConfig&, int64_t) {
        return UseRedItemOpenRedPacket(item.item_id);
      });
  // The tour opens the first packet of the page's order, as a tap on its cell would.
  const auto open_first = [this] {
    // An own unsent packet comes to the front, as class 1 sorts before the rest. With no live
    // packet, the one saved earlier stays and the pop-up shows that.
    const std::vector<GuildRedPocketView> live = data_.red_pockets.GetRedPocketListInfoPrune();
    if (!live.empty()) data_.red_pockets.SetSaveRedPocketInfo(live.front().entry);
    OpenGuildRedPacketView();
  };
  scope_ += Tour::Add(*tips_, open_first);
  scope_ += FunOpen::Instance().RegisterRoute(
      tips_->Name(), [open_first](std::optional<int>, const RouteParams&) { open_first(); });
}

// Defined here, where GuildRedPacketTips is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
GuildRedPockets::~GuildRedPockets() = default;

void GuildRedPockets::SendGuildRedPocketOperate(int operate_type, int red_pocket_id, int param1) {
  GameNet::Send(CSGuildRedPocketOperate{operate_type, red_pocket_id, param1});
}

void GuildRedPockets::AskForRedPocketList() {
  SendGuildRedPocketOperate(GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST);
}

void GuildRedPockets::OpenRedPacketPage() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Guild, TabIndex::guild_redpacket);
}

void GuildRedPockets::OpenGuildRedPacketView() {
  if (!tips_->IsOpen()) tips_->Open();
}

bool GuildRedPockets::UseRedItemOpenRedPacket(int item_id) {
  const std::vector<int>& red_items = data_.RedPacketItemIds();
  if (std::ranges::find(red_items, item_id) == red_items.end()) return false;
  OpenRedPacketPage();
  return true;
}

void GuildRedPockets::ShowTip(bool shown) {
  if (!shown) return tip_.Reset();
  Hud::ShowTip(tip_, {.type = MAINUI_TIP_TYPE::REDPOCKET, .on_click = [] { OpenRedPacketPage(); }});
}

void GuildRedPockets::OnGuildRedPocketListInfo(const SCGuildRedPocketListInfo& message) {
  // Storing comes first because it compares the old list with the new one. Own packet 7, unsent
  // before and sent now, gives one text; a packet that was not in the old list gives none.
  const GuildRedPocketListChange change = data_.red_pockets.SetRedPocketListInfo(message);
  ShowTip(change.show_tip);
  for (const std::string& text : change.announcements) {
    chat::SendChannelChat(CHANNEL_TYPE::GUILD, text);
  }
  hooks_.flush_page();
  Remind::Instance().DoRemind(RemindId::guild_redpacket);
}

void GuildRedPockets::OnGuildRedPocketDistributeInfo(
    const SCGuildRedPocketDistributeInfo& message) {
  // The shares are stored even while the pop-up is closed, and its next flush reads them.
  data_.red_pockets.SetRedPocketDistributeInfo(message);
  if (tips_->IsOpen()) tips_->Flush();
}

}  // namespace corvanth
