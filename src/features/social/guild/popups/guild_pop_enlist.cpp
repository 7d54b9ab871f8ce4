/*
 * Holds two small pop-ups that each send one text to the server: a recruitment call and a mail to
 * the guild's members. Both read the guild id from GuildData at the moment of sending and refuse
 * an empty text. The call starts from a stock text and shows how many calls remain; the mail
 * starts blank.
 */
#include "features/social/guild/popups/guild_pop_enlist.h"

#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

constexpr float kEnlistFont = 19;
constexpr int kMailUnits = 120;  // Display units the mail box keeps.

}  // namespace

// ---- Recruitment call ---------------------------------------------------------------------------

GuildPopEnlist::GuildPopEnlist(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopEnlist", "EnlistTitle", "layout_guild_enlist")),
      data_(data) {}

void GuildPopEnlist::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Place<RichText>("ph_label1", Lang("Guild", "EnlistGuildText1"), GuildPopRichStyle(kEnlistFont));
  // Placed empty and kept in a handle, since its number changes; OnFlush writes the text.
  calls_left_ = Place<RichText>("ph_label2", "", GuildPopRichStyle(kEnlistFont));
  OnClick("btn_enlist", [this] { OnClickEnlist(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void GuildPopEnlist::ShowIndexCallBack(int) {
  // Each showing puts the stock text back, so words typed during an earlier opening are not kept.
  Edit("edit_content_1").SetText(Lang("Guild", "CallInText"));
  // Brings the remaining count up to date at each showing, not only when the guild data changes.
  Flush();
}

void GuildPopEnlist::OnFlush(const FlushRequests&, int) {
  const int used = data_.GUILDVO.guild_callin_times;
  // Derived from the used count on every flush and never stored: if the limit were 5, 2 used calls
  // would show 3.
  const int left = GuildDataConst::MAX_CALLIN_TIMES - used;
  calls_left_->Set(Lang("Guild", "EnlistGuildText2", left));
}

void GuildPopEnlist::OnClickEnlist() {
  const std::string content = Edit("edit_content_1").GetText();
  // Only a text with no characters at all is refused; one of spaces passes this test.
  if (content.empty()) return SysMsgCtrl::ErrorRemind(Lang("Guild", "NotEmptyContent"));
  const int guild_id = data_.GUILDVO.guild_id;
  GuildCtrl::SendGuildCallInReq(guild_id, content);
}

// ---- Mail to all members ------------------------------------------------------------------------

GuildPopMail::GuildPopMail(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopMail", "MailTitle", "layout_pop_mail")), data_(data) {}

void GuildPopMail::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  EditBox& content = Edit("edit_content_1");
  // The box is captured by reference to the control, which outlives this call; the length check
  // runs when return is pressed in it.
  content.SetOnReturn([&content] { ExamineEditTextNum(content, kMailUnits); });
  OnClick("btn_send_mail", [this] { OnClickSend(); });
}

void GuildPopMail::ShowIndexCallBack(int) { Edit("edit_content_1").SetText(""); }

void GuildPopMail::OnClickSend() {
  const std::string content = Edit("edit_content_1").GetText();
  if (content.empty()) {
    // Here the empty text brings up an alert tied to the pop-up's life, where the recruitment call
    // uses a reminder.
    UntilClose() += Alert::Ask({.text = Lang("Guild", "NotEmptyContent"), .only_ok = true});
    return;
  }
  const int guild_id = data_.GUILDVO.guild_id;
  GuildCtrl::SendGuildMailReq(guild_id, "", content);
}

}  // namespace corvanth
