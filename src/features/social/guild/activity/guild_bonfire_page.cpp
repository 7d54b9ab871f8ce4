/*
 * Draws the bonfire page and turns its single button into a request. The flush and the tap each
 * read the status from GuildData afresh, so caption and action follow the same value. The page
 * changes no guild state itself: a tap sends a request through GuildActivities, and the page keeps
 * its look until the next flush.
 */
#include "features/social/guild/activity/guild_bonfire_page.h"

#include "base/format.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/text/rich_text.h"

namespace corvanth {

namespace Status = GuildDataConst::BonfireStatus;

GuildBonfirePage::GuildBonfirePage(GuildData& data) : data_(data) {}

GuildBonfirePage::~GuildBonfirePage() = default;

void GuildBonfirePage::InitBonfireView() {
  Rich("rich_bonfire_desc").Set(Lang("Guild", "BonfireDesc"));
  Text("text_bonfire_zijin_desc").Set(Lang("Guild", "GuildZiJin"));
  OnClick("btn_open_bonfire", [this] { OnClickOpen(); });
}

void GuildBonfirePage::DeleteBonfireView() { alert_.reset(); }

void GuildBonfirePage::OnFlushBonfireView() {
  const int64_t funds = data_.GUILDVO.guild_money;
  const int64_t cost = data_.GetBonfireOtherCfg().guildexp_cost;
  Label& tips = Text("text_bonfire_tips");
  tips.Set(Format("%d/%d", funds, cost));
  // Funds equal to the cost are enough: at a cost of 500, funds of 500 show green and 499 red. The
  // button's state below does not depend on this.
  tips.SetColor(cost <= funds ? COLOR3B::GREEN : COLOR3B::RED);

  PushButton& button = Button("btn_open_bonfire");
  const int status = data_.GetGuildBonfireStatus();
  if (status == Status::NotOpen) {
    button.SetCaption(Lang("Guild", "OpenGuildBonfire"));
  } else if (status == Status::Open) {
    button.SetCaption(Lang("Guild", "GoToGuildBonfire"));
  } else {
    // Any status other than the two above counts as ended, and the button is then disabled.
    button.SetCaption(Lang("Guild", "MiJingEnd"));
  }
  button.SetEnabled(status == Status::NotOpen || status == Status::Open);
}

// The server decides who may light it; a plain member's request goes unasked and is refused there.
void GuildBonfirePage::OnClickOpen() {
  const int status = data_.GetGuildBonfireStatus();
  if (!GuildPosts::IsLeaderOrDeputy(RoleData::Vo().guild_post)) {
    if (status == Status::NotOpen) return GuildActivities::SendGuildBonfireStartReq();
    return GuildActivities::SendGuildBonfireGotoReq();
  }
  if (status == Status::Open) return GuildActivities::SendGuildBonfireGotoReq();
  if (status != Status::NotOpen) return;
  // Kept for later taps until the page is released. Its callback captures nothing, so it does not
  // rely on the page.
  if (!alert_) {
    alert_ = std::make_unique<Alert>(
        AlertOptions{.text = Lang("Guild", "IfOpenGuildBonfire"),
                     .on_ok = [] { GuildActivities::SendGuildBonfireStartReq(); }});
  }
  alert_->Open();
}

}  // namespace corvanth
