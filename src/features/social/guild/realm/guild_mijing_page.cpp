/*
 * Describes the secret realm and offers its entry button, whose caption and state each flush sets
 * from two flags in GuildData; a press sends the entry request and leaves the page as it is.
 */
#include "features/social/guild/realm/guild_mijing_page.h"

#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"

namespace corvanth {

void GuildMiJingPage::InitMiJingView() {
  Rich("rich_mijing_desc").Set(Lang("Guild", "MiJingDesc"));
  OnClick("btn_open_mijing", [] { GuildActivities::SendGuildFbEnterReq(); });
}

// Closed or passed, the button is off, so no entry is asked for then.
void GuildMiJingPage::OnFlushMiJingView() {
  PushButton& button = Button("btn_open_mijing");
  const bool open = data_.IsGuildFbOpen();
  // Passed matters only while the realm is open; closed and passed reads as ended.
  if (open && data_.GetGuildFbIsPass()) {
    button.SetCaption(Lang("Guild", "PassedMiJing"));
    button.SetEnabled(false);
  } else if (open) {
    button.SetCaption(Lang("Guild", "GoToGuildMiJing"));
    button.SetEnabled(true);
  } else {
    button.SetCaption(Lang("Guild", "MiJingEnd"));
    button.SetEnabled(false);
  }
}

}  // namespace corvanth
