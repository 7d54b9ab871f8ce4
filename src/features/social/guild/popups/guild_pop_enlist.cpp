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

TextStyle EnlistStyle() {
  TextStyle style = Theme::Font("rich");
  style.size = kEnlistFont;
  return style;
}

}  // namespace

// ---- Recruitment call ---------------------------------------------------------------------------

GuildPopEnlist::GuildPopEnlist()
    : XuiBaseView(GuildPopSettings("GuildPopEnlist", "EnlistTitle", "layout_guild_enlist")) {}

void GuildPopEnlist::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Place<RichText>("ph_label1", Lang("Guild", "EnlistGuildText1"), EnlistStyle());
  calls_left_ = Place<RichText>("ph_label2", "", EnlistStyle());
  OnClick("btn_enlist", [this] { OnClickEnlist(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void GuildPopEnlist::ShowIndexCallBack(int) {
  Edit("edit_content_1").SetText(Lang("Guild", "CallInText"));
  Flush();
}

void GuildPopEnlist::OnFlush(const FlushRequests&, int) {
  const int used = GuildData::Instance().GUILDVO.guild_callin_times;
  const int left = GuildDataConst::MAX_CALLIN_TIMES - used;
  calls_left_->Set(Lang("Guild", "EnlistGuildText2", left));
}

void GuildPopEnlist::OnClickEnlist() {
  const std::string content = Edit("edit_content_1").GetText();
  if (content.empty()) return SysMsgCtrl::ErrorRemind(Lang("Guild", "NotEmptyContent"));
  const int guild_id = GuildData::Instance().GUILDVO.guild_id;
  GuildCtrl::Instance().SendGuildCallInReq(guild_id, content);
}

// ---- Mail to all members -------------------------------------------------------------------------

GuildPopMail::GuildPopMail()
    : XuiBaseView(GuildPopSettings("GuildPopMail", "MailTitle", "layout_pop_mail")) {}

void GuildPopMail::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  EditBox& content = Edit("edit_content_1");
  content.SetOnReturn([&content] { ExamineEditTextNum(content, kMailUnits); });
  OnClick("btn_send_mail", [this] { OnClickSend(); });
}

void GuildPopMail::ShowIndexCallBack(int) { Edit("edit_content_1").SetText(""); }

// The mail carries the byte length of its words: a server that reads by length would otherwise
// store an empty mail and still report it sent.
void GuildPopMail::OnClickSend() {
  const std::string content = Edit("edit_content_1").GetText();
  if (content.empty()) {
    UntilClose() += Alert::Ask({.text = Lang("Guild", "NotEmptyContent"), .only_ok = true});
    return;
  }
  const int guild_id = GuildData::Instance().GUILDVO.guild_id;
  const auto length = static_cast<int>(content.size());
  GuildCtrl::Instance().SendGuildMailReq(guild_id, "", length, content);
}

}  // namespace corvanth
