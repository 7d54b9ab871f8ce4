/*
 * Receives the guild's fortune messages, stores them in GuildData and asks the two fortune pages
 * to redraw. An ask for a blessing from another member becomes a HUD tip while the main role still
 * has blessings left today. Tapping the tip opens a dialog, and agreeing there sends the blessing.
 * The latest ask is kept by member and the tips by number, so a tap can find both.
 */
#include "features/social/guild/fortune/guild_fortune.h"

#include <functional>
#include <string>
#include <utility>

#include "features/hud/hud.h"
#include "features/social/guild/fortune/guild_yunshi_page.h"
#include "features/social/guild/fortune/guild_zhufu_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// At most this many blessing tips stand on the HUD at once.
constexpr int kMostBlessingTips = 3;

}  // namespace

// The request types are registered without a handler because they are only sent; the three
// messages from the server are bound to methods.
GuildFortune::GuildFortune(GuildData& data) : data_(data) {
  RegisterProtocol<CSGuildZhuLuckyReq>();
  RegisterProtocol<CSGetAllGuildMemberLuckyInfo>();
  RegisterProtocol<CSInviteLuckyZhufu>();
  RegisterProtocol(&GuildFortune::OnGuildLuckyInfo);
  RegisterProtocol(&GuildFortune::OnInviteLuckyZhufu);
  RegisterProtocol(&GuildFortune::OnGuildLuckyChangeNotice);
  RegisterPages();
}

// Defined here, where Alert is a complete type. The header only declares it, and destroying the
// unique_ptr to it needs the full class.
GuildFortune::~GuildFortune() = default;

void GuildFortune::RegisterPages() {
  const std::string window(GuideModuleName::Guild);
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::YS, PageOf<GuildYunShiPage>(std::ref(data_)),
                             {{"guild_emblem_ui_cfg", "layout_yunshi"},
                              {"guild_emblem_ui_cfg", "layout_yunshi_left"},
                              {"guild_emblem_ui_cfg", "layout_yunshi_right"}},
                             RemindId::guild_yunshi));
  // The blessings open from the fortune page and show under its entry.
  TabSpec blessings = GuildView::Tab(GuildViewIndex::ZF, PageOf<GuildZhuFuPage>(std::ref(data_)),
                                     {{"guild_emblem_ui_cfg", "layout_zhufu"}});
  blessings.in_bar = false;
  scope_ += TabRegistry::AddPage(window, std::move(blessings));
  scope_ += AddGuildTourStop("GuildYunShiPage", GuildViewIndex::YS);
  scope_ += AddGuildTourStop("GuildZhuFuPage", GuildViewIndex::ZF);
}

void GuildFortune::FlushPages() {
  data_.flush_wanted.Emit(GuildViewIndex::YS);
  data_.flush_wanted.Emit(GuildViewIndex::ZF);
}

// The data is stored before the reminder and the pages are told, because the pages read it back
// from there.
void GuildFortune::OnGuildLuckyInfo(const SCGuildLuckyInfo& message) {
  data_.SetGuildLuckyInfo(message.reason, message.member_count, message.member_luckyinfo_list);
  Remind::Instance().DoRemind(RemindId::guild_yunshi);
  FlushPages();
}

void GuildFortune::OnInviteLuckyZhufu(const SCInviteLuckyZhufu& message) {
  data_.SetInviteLuckyZhufu(message.reason, message.member_count);
  // The message's data is stored in either case, but the main role gets no tip for its own ask.
  if (message.req_invite_uid == RoleData::Vo().role_id) return;
  const GuildBlessingAsk ask{message.req_invite_uid, message.req_invite_name};
  yunshi_uid_list_[ask.uid] = ask;
  const int left_today = data_.GetLuckyZhufuCfg() - data_.GetGuildZhuFuNum();
  // The ask stays recorded, but no tip is shown once the day's blessings are used up: with a limit
  // of 3 and 3 given, nothing is left.
  if (left_today <= 0) return;
  // Numbers go up and aren't reused, so a tap removes its own tip even when the same member has
  // asked several times.
  const int number = ++last_blessing_tip_;
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUNSHI,
                           .most = kMostBlessingTips,
                           .on_click = [this, uid = ask.uid, number] {
                             // The member's latest ask, which a later one from them replaced.
                             ClickTipsHandler(yunshi_uid_list_[uid], number);
                           }});
  // A tip that the HUD didn't take leaves no entry behind. Otherwise the token is kept so that the
  // tap can drop it.
  if (tip.Active()) blessing_tips_[number] = std::move(tip);
}

// The tip goes at once, whatever the player then answers.
void GuildFortune::ClickTipsHandler(const GuildBlessingAsk& ask, int tip) {
  if (ask.name.empty() || ask.uid == 0) return;
  if (!alert_window_) alert_window_ = std::make_unique<Alert>();
  // The member's name is escaped because the dialog's text is read as markup. The dialog is
  // reused, so its text and its answer are both set anew for each tap.
  alert_window_->SetLableString(Lang("Guild", "InviteZhufu", EscapeMarkup(ask.name)));
  // The id is copied, not the reference: the player answers later, and by then a newer ask may
  // have overwritten the entry that ask refers to.
  alert_window_->SetOkFunc([this, uid = ask.uid] {
    SendGuildZhuLuckyReq(uid);
    FlushPages();
  });
  alert_window_->Open();
  blessing_tips_.erase(tip);
}

void GuildFortune::OnGuildLuckyChangeNotice(const SCGuildLuckyChangeNotice& message) {
  // The colour comes from the main role's camp, not from that of the member who blessed.
  const std::string camp_color = C3b2Str(CAMP_COLOR3B[RoleData::Vo().camp]);
  SystemHint::FloatingLabel(Lang("Guild", "ChangeNotice", camp_color,
                                 EscapeMarkup(message.bless_name), message.to_color));
}

}  // namespace corvanth
