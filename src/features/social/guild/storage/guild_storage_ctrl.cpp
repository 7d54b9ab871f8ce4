// The guild controller's share of the economy: the warehouse, the exchange counts, the welfare and
// territory star pages, the emblem level and the members' fortune with its blessing tips.

#include "features/common/tips/item_tip_parts.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/storage/guild_exchange_page.h"
#include "features/social/guild/storage/guild_fuli_page.h"
#include "features/social/guild/storage/guild_lingyu_page.h"
#include "features/social/guild/storage/guild_storage_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// At most this many blessing tips stand on the HUD at once.
constexpr int kMostBlessingTips = 3;

// A guild id of 0 means the role belongs to no guild.
bool InGuild() { return RoleData::Vo().guild_id > 0; }

}  // namespace

// Registers the messages this part sends and handles, the item tip's two warehouse actions and the
// pages. The tokens of the listener, the actions and the tabs go into scope_.
void GuildCtrl::RegisterStorage() {
  RegisterProtocol<CSFinishAllGuildTask>();
  RegisterProtocol<CSGuildLingdiReward>();
  RegisterProtocol<CSGuildDayReward>();
  RegisterProtocol<CSAddGuildExp>();
  RegisterProtocol<CSGuildUpLevel>();
  RegisterProtocol<CSGuildGetBuff>();
  RegisterProtocol<CSGuildExchange>();
  RegisterProtocol<CSGuildStorgeOperate>();
  RegisterProtocol<CSGuildStorgeDiscardItem>();
  RegisterProtocol<CSXianshuOperate>();
  RegisterProtocol<CSLingyuOperate>();
  RegisterProtocol<CSGuildZhuLuckyReq>();
  RegisterProtocol<CSGetAllGuildMemberLuckyInfo>();
  RegisterProtocol<CSInviteLuckyZhufu>();
  RegisterProtocol(&GuildCtrl::OnGuildExchangeInfo);
  RegisterProtocol(&GuildCtrl::OnGuildStorgeInfo);
  RegisterProtocol(&GuildCtrl::OnGuildStorgeChangeInfo);
  RegisterProtocol(&GuildCtrl::OnXianshuInfo);
  RegisterProtocol(&GuildCtrl::OnLingYuInfo);
  RegisterProtocol(&GuildCtrl::OnGuildLuckyInfo);
  RegisterProtocol(&GuildCtrl::OnInviteLuckyZhufu);
  RegisterProtocol(&GuildCtrl::OnGuildLuckyChangeNotice);

  // Joining or changing guild asks for the warehouse at once, so its contents are on hand before
  // the page opens. Leaving sets the id to 0 and sends nothing.
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::guild_id, [] {
    if (InGuild()) SendSorgeReqInfo();
  });

  // What the item tip offers in the warehouse and in the donation pop-up.
  scope_ += ItemTipParts::AddAction(
      {"btn_guild_take", Lang("Guild", "TakeOutEquip"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTip::FROM_STORGE_ON_GUILD_STORGE; },
       [](const TipItem& tip) {
         // The tip's whole stack is asked for; the item id goes along with the cell index.
         SendStorgetOutItem(tip.item.index, tip.item.item_id, static_cast<int>(tip.item.num));
       }});
  scope_ += ItemTipParts::AddAction(
      {"btn_guild_put", Lang("Guild", "PutInEquip"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTip::FROM_BAG_ON_GUILD_STORGE; },
       [](const TipItem& tip) {
         // Here the index is a bag index, since the tip was opened from the bag, and no item id is
         // sent.
         SendStorgetPutItem(tip.item.index, static_cast<int>(tip.item.num));
       }});
  RegisterStoragePages();
}

// Each page receives the guild data by std::ref, so it reads the same object the handlers below
// write to. The welfare tab alone is registered with a reminder.
void GuildCtrl::RegisterStoragePages() {
  const std::string window(GuideModuleName::Guild);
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
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::LL, PageOf<GuildLingYuPage>(std::ref(data_)),
                             {{"guild_storage_ui_cfg", "layout_lingyu"}}));
}

// ---- Requests ----

void GuildCtrl::SendStorgeOperate(int type, int p1, int p2, int p3, int p4) {
  Send(CSGuildStorgeOperate{type, p1, p2, p3, p4});
}

void GuildCtrl::SendSorgeReqInfo() {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_REQ_INFO);
}

void GuildCtrl::SendStorgetPutItem(int p1, int p2) {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_PUTON_ITEM, p1, p2);
}

void GuildCtrl::SendStorgetOutItem(int p1, int p2, int p3) {
  SendStorgeOperate(GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_TAKE_ITEM, p1, p2, p3);
}

void GuildCtrl::SendStorgetDiscardItem(std::vector<GuildStorgeDiscardEntry> list) {
  // The count is taken first, because the next line moves the list away.
  const int count = static_cast<int>(list.size());
  Send(CSGuildStorgeDiscardItem{count, std::move(list)});
}

void GuildCtrl::SendGuildDevelopOperate(int type, int p1, int64_t p2, int p3) {
  Send(CSGuildDevelopOperate{type, p1, p2, p3});
}

// ---- Handlers ----

void GuildCtrl::OnGuildExchangeInfo(const SCExchangeInfo& message) {
  // The data is stored before the flush, as the page reads it back from data_ while it redraws;
  // the other handlers keep the same order.
  data_.SetExchangeList(message.exchange_t);
  GuildViewFlush(GuildViewIndex::DH);
}

void GuildCtrl::OnGuildStorgeInfo(const SCGuildStorgeInfo& message) {
  // The warehouse page shows cells, open count and score together, so all three are in place
  // before its single flush.
  data_.SetOpengridCount(message.open_grid_count);
  data_.SetGuildStorgeList(message.item_list);
  data_.SetStorgeScore(message.guild_storage_score);
  GuildViewFlush(GuildViewIndex::CK);
}

void GuildCtrl::OnGuildStorgeChangeInfo(const SCGuildStorgeChange& message) {
  data_.SetGuildStorgeCell(message.item_data);
  GuildViewFlush(GuildViewIndex::CK);
}

void GuildCtrl::OnXianshuInfo(const SCXianshuInfo& message) {
  data_.SetXianshuLv(message.xianshu_level);
  // The reminder count is worked out after the new level is stored, so that it can take that level
  // into account.
  UpdataRemindNum();
  GuildViewFlush(GuildViewIndex::LH);
}

void GuildCtrl::OnLingYuInfo(const SCLingyuInfo& message) {
  data_.SetLingYuList(message.starlevel_t);
  GuildViewFlush(GuildViewIndex::LL);
}

void GuildCtrl::OnGuildLuckyInfo(const SCGuildLuckyInfo& message) {
  // One message feeds two tabs and a reminder, so all of them are refreshed from the same stored
  // list.
  data_.SetGuildLuckyInfo(message.reason, message.member_count, message.member_luckyinfo_list);
  Remind::Instance().DoRemind(RemindId::guild_yunshi);
  GuildViewFlush(GuildViewIndex::YS);
  GuildViewFlush(GuildViewIndex::ZF);
}

void GuildCtrl::OnInviteLuckyZhufu(const SCInviteLuckyZhufu& message) {
  data_.SetInviteLuckyZhufu(message.reason, message.member_count);
  // The role's own invitation comes back too. Its result is stored above, but the role gets no tip
  // to bless itself.
  if (message.req_invite_uid == RoleData::Vo().role_id) return;
  const GuildBlessingAsk ask{message.req_invite_uid, message.req_invite_name};
  // The list is keyed by uid, so a second ask from the same member replaces the first. It is
  // recorded even when no tip follows.
  yunshi_uid_list_[ask.uid] = ask;
  // With a daily limit of 5 and 5 blessings given, 0 are left and no tip appears; with 4 given, 1
  // is left and it does.
  const int left_today = data_.GetLuckyZhufuCfg() - data_.GetGuildZhuFuNum();
  if (left_today <= 0) return;
  // Each tip gets its own rising number and not the member's uid, so two asks from one member keep
  // separate tips and a click removes just the one clicked.
  const int number = ++last_blessing_tip_;
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUNSHI,
                           .most = kMostBlessingTips,
                           .on_click = [this, ask, number] { ClickTipsHandler(ask, number); }});
  // The token must be kept for the tip to be taken down later; one that is not active is dropped
  // here and leaves no entry.
  if (tip.Active()) blessing_tips_[number] = std::move(tip);
}

// The tip goes at once, whatever the player then answers.
void GuildCtrl::ClickTipsHandler(const GuildBlessingAsk& ask, int tip) {
  if (ask.name.empty() || ask.uid == 0) return;
  // One window serves every ask. Its text and its answer are set anew on each click, so a second
  // tip clicked while it is open replaces the first question.
  if (!alert_window_) alert_window_ = std::make_unique<Alert>();
  alert_window_->SetLableString(Lang("Guild", "InviteZhufu", EscapeMarkup(ask.name)));
  // The uid is copied because the answer comes long after this call, when the ask may be gone.
  alert_window_->SetOkFunc([this, uid = ask.uid] {
    SendGuildZhuLuckyReq(uid);
    GuildViewFlush(GuildViewIndex::YS);
    GuildViewFlush(GuildViewIndex::ZF);
  });
  alert_window_->Open();
  // Erasing the token comes last: ask is a reference held by the tip's click handler, which may
  // end with the tip, so nothing may read it after this line.
  blessing_tips_.erase(tip);
}

void GuildCtrl::OnGuildLuckyChangeNotice(const SCGuildLuckyChangeNotice& message) {
  // The role's camp is used directly as an index, so the colour table needs an entry for each
  // camp.
  const std::string camp_color = C3b2Str(CAMP_COLOR3B[RoleData::Vo().camp]);
  SystemHint::FloatingLabel(Lang("Guild", "ChangeNotice", camp_color,
                                 EscapeMarkup(message.bless_name), message.to_color));
}

}  // namespace corvanth
