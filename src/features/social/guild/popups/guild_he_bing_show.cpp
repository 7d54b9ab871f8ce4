#include "features/social/guild/popups/guild_he_bing_show.h"

#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/guild_rich_style.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_list_he_bing.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kAgree = 1;
constexpr int kRefuse = 0;
constexpr std::string_view kRichTexts[] = {"rich_guild_requirement", "rich_build_val",
                                           "rich_member_val", "rich_guild_bulletin"};

}  // namespace

GuildHeBingShow::GuildHeBingShow(GuildData& data)
    : XuiBaseView([] {
        ViewSettings settings =
            GuildPopSettings("GuildHeBingShow", "MergeShowTitle", "layout_hebing_show");
        settings.is_modal = false;
        return settings;
      }()),
      data_(data) {}

void GuildHeBingShow::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_guild_heping_show_yes", [this] { OnClickAgree(); });
  OnClick("btn_guild_heping_show_no", [this] { Close(); });
  Flush();
}

void GuildHeBingShow::OnFlush(const FlushRequests&, int) {
  const std::optional<GuildCombineReq>& pending = data_.GetGuildCombineReq();
  if (!pending) return Close();
  data_.GUILD_IOPEN.Raise(GuildIOpen::FlushGuildListShow, pending->target_guild_id);
  guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_INFO, pending->target_guild_id);
}

// Both thresholds in the same brown, whatever the player's own level and power.
void GuildHeBingShow::FlushGuildListShow(const GuildInfoRecord& record) {
  const std::string requirement =
      AutopassText(record.applyfor_need_level, record.applyfor_need_capability, true, true);
  for (const std::string_view rich : kRichTexts) Rich(rich).SetStyle(GuildRichStyle());
  ShowGuildDetails(*this, record, requirement);
}

void GuildHeBingShow::OnClickAgree() {
  Answer(kAgree);
  agreed_ = true;
  Close();
}

void GuildHeBingShow::CloseCallBack(CloseReason) {
  if (!agreed_) Answer(kRefuse);
  agreed_ = false;
}

// The plain rule would refuse on every close, even with nothing pending (a refusal of guild 0), and
// keep the answered request stored until the next one, so the pop-up opened again would offer the
// same request for another answer: after a yes, a contradicting no. Here each request gets one
// answer and is then forgotten, and an empty pop-up sends nothing.
void GuildHeBingShow::Answer(int agree) {
  const std::optional<GuildCombineReq> pending = data_.GetGuildCombineReq();
  if (!pending) return;
  data_.ClearGuildCombineReq();
  GuildCtrl::SendGuildMergeAck(pending->target_guild_id, agree);
}

}  // namespace corvanth
