#include "features/social/guild/window/guild_rows.h"

#include "base/format.h"
#include "features/social/chat/chat_data.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/guild_rich_style.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/storage/guild_storage.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/guild/guild_posts.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/guild_records.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";

// The requirement that the role meets reads in brown; one that it falls short of, in red.
constexpr std::string_view kConditionMet = "853d07";
constexpr std::string_view kConditionUnmet = "df140f";

// Alternate rows of the history.
constexpr std::string_view kOddRowPicture = "res/xui/common/img9_130.png";
constexpr std::string_view kEvenRowPicture = "res/xui/common/img9_109.png";

// The VIP mark: the digits beside the "V", and how far a picture of the highest levels moves.
constexpr std::string_view kVipDigits = "res/xui/common/num_108_";
constexpr std::string_view kVipMark = "res/xui/common/num_108_v.png";
constexpr float kVipPictureShift = 15;

constexpr int kFuliTextSize = 20;

std::string EventKey(const GuildEventEntry& event) {
  using namespace GuildDataConst::GUILD_EVENT_TYPE;
  if (event.event_type == ADD_EXP || event.event_type == STORAGE_OPERATE) {
    return Format("Event_Type_%d_%d", event.event_type, event.param0);
  }
  return Format("Event_Type_%d", event.event_type);
}

// Names that other players chose go into markup escaped, whatever the event.
std::string HistoryMarkup(const GuildEventEntry& event, const std::string& text) {
  using namespace GuildDataConst::GUILD_EVENT_TYPE;
  const std::string owner = EscapeMarkup(event.event_owner);
  switch (event.event_type) {
    case ADD_EXP:
      return Format(text, owner, event.param1);
    case STORAGE_OPERATE:
      return Format(text, owner, EscapeMarkup(ItemCatalogue::GetItemName(event.param1)));
    case MEMBER_APPOINT: {
      const GuildPostRow* post = GuildPosts::GUILD_POST_AUTHORITY_LIST(event.event_owner_post);
      return post ? Format(text, owner, EscapeMarkup(post->post())) : std::string();
    }
    case TRANSFER_TUANZHANG:
      return Format(text, owner, EscapeMarkup(event.sparam0));
    default:
      return Format(text, owner);
  }
}

bool SameDate(const CalendarTime& a, const CalendarTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// ---- Records ----

GuildListRecord GuildListRecord::From(const GuildListEntry& entry) {
  return {.guild_id = entry.guild_id,
          .guild_name = entry.guild_name,
          .mengzhu_name = entry.tuanzhang_name,
          .guild_level = entry.guild_level,
          .member = Format("%d/%d", entry.cur_member_count, entry.max_member_count),
          .cur_member = entry.cur_member_count,
          .max_member = entry.max_member_count,
          .applyfor_setup = entry.applyfor_setup,
          .need_level = entry.applyfor_need_level,
          .need_capability = entry.applyfor_need_capability,
          .camp = entry.camp,
          .guild_all_capability = entry.guild_all_capability};
}

// ---- Texts ----

std::string GuildRowText::HistoryText(const GuildEventEntry& event) {
  const std::optional<std::string> text = Language::Instance().Find(kModule, EventKey(event));
  if (!text || text->empty()) return {};
  return HistoryMarkup(event, *text);
}

// The plain rule would show the hour whenever neither today's day of the month nor its month was
// past the event's, so an event of a later date last year (or of the 31st seen on the 1st of the
// next year) would read as a time of today. Only an event of today's date shows its hour here.
std::string GuildRowText::HistoryTime(int64_t event_time, double now) {
  const CalendarTime when = TimeUtil::ToCalendar(static_cast<double>(event_time));
  if (SameDate(when, TimeUtil::ToCalendar(now))) {
    return Lang("Common", "XXHXXM", when.hour, when.min);
  }
  return Lang("Common", "XXMXXD", when.month, when.day);
}

std::string GuildRowText::JoinCondition(const GuildListRecord& guild, int role_level,
                                        int64_t role_capability) {
  using namespace GuildDataConst::GUILD_SETTING_MODEL;
  switch (guild.applyfor_setup) {
    case APPROVAL:
      return Lang(kModule, "Approval");
    case FORBID:
      return Lang(kModule, "ForbidEnlist");
    case AUTOPASS: {
      const std::string_view level_color =
          guild.need_level > role_level ? kConditionUnmet : kConditionMet;
      const std::string_view power_color =
          guild.need_capability > role_capability ? kConditionUnmet : kConditionMet;
      return Lang(kModule, "Autopass", level_color, guild.need_level, power_color,
                  guild.need_capability);
    }
    default:
      return {};
  }
}

std::string GuildRowText::MemberStatus(const GuildMemberEntry& member, double now) {
  if (member.is_online == 1) return Lang("Common", "OnLine");
  return GuildData::FormatTime(static_cast<int64_t>(now) - member.last_login_time);
}

// ---- Rows ----

int GuildFuliItem::TakenFlag() const {
  return GuildCtrl::Instance().Data().LingDiFlag(GetData()->seq + 1);
}

void GuildFuliItem::CreateChild() {
  OnClick("btn_reward", [this] {
    if (HasData() && GetData() != nullptr && TakenFlag() == 0) {
      GuildStorage::SendCSGuildLingdiReward(GetData()->seq);
    }
  });
}

// A reward taken today keeps its button: a tap on it asks nothing.
void GuildFuliItem::OnFlush() {
  if (!HasData() || GetData() == nullptr) return;
  const GuildLingdiRewardRow& row = *GetData();
  GuildData& data = GuildCtrl::Instance().Data();
  const bool earned = RoleData::Vo().day_longhun >= row.need_gongxian;
  const int taken = TakenFlag();
  Show("img_is_reward", earned && taken == 1);
  Show("img_reward_num", earned && taken == 0 && data.MyGuildLingDiRankLevel() != 0);
  Button("btn_reward").SetEnabled(earned);
  Rich("rich_now_banggong")
      .Set(HtmlTool::GetHtml(Lang(kModule, "DayBangGongReward", row.need_gongxian), COLOR3B::YELLOW,
                             kFuliTextSize));
}

void GuildHistoryItem::OnFlush() {
  if (!HasData()) return;
  const GuildEventEntry& event = GetData();
  Image("img_bg").SetPicture(GetIndex() % 2 == 1 ? kOddRowPicture : kEvenRowPicture);
  // Rows are reused, so an event without words shows none rather than another event's.
  RichText& text = Rich("rich_history_text");
  text.SetStyle(GuildRichStyle());
  text.Set(GuildRowText::HistoryText(event));
  Text("lbl_history_time")
      .Set(GuildRowText::HistoryTime(event.event_time, TimeCtrl::GetServerTime()));
}

void GuildListItem::CreateChild() {
  OnClick("btn_guild_join", [this] {
    if (!HasData()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "SelectItem"));
    GuildCtrl::Instance().SendJoinGuildReq(GetData().guild_id);
  });
}

void GuildListItem::OnFlush() {
  if (!HasData()) return;
  const GuildListRecord& guild = GetData();
  const RoleVo& role = RoleData::Vo();
  Text("lbl_guild_name").Set(guild.guild_name);
  Text("lbl_mengzhu_name").Set(guild.mengzhu_name);
  Text("lbl_level").Set(Format("%d", guild.guild_level));
  Text("lbl_member").Set(guild.member);
  // A join mode without words clears the condition instead of leaving it as it was: rows are
  // reused as the list scrolls, and the old words would belong to another guild.
  RichText& condition = Rich("rich_codition");
  condition.SetStyle(GuildRichStyle());
  condition.Set(GuildRowText::JoinCondition(guild, role.level, role.capability));
  Show("btn_guild_join", role.guild_id <= 0);
}

void GuildMemberItem::CreateChild() {
  Sprite& vip = Image("img_vip");
  vip_home_ = vip.Position();
  vip_digits_ = &Place<NumberBar>("ph_vip_digits", kVipDigits);
}

void GuildMemberItem::OnFlush() {
  if (!HasData()) return;
  const GuildMemberEntry& member = GetData();
  FlushVip(member.vip_level);
  AvatarManager::Instance().UpdateAvatarImg(Image("img_head"), member.uid, member.prof, false,
                                            member.is_online == 0);
  Text("lbl_name").Set(member.role_name);
  Text("lbl_level").Set(RoleData::GetLevelString(member.level));
  // Rows are reused as the list scrolls: a post number without a post clears the label rather
  // than keep the post of the member the row showed before.
  Text("lbl_post").Set(GuildPosts::PostName(member.post));
  Text("lbl_zhanli").Set(Format("%d", member.capability));
  Text("lbl_zonggongxian").Set(Format("%d", member.total_gongxian));
  Text("lbl_status").Set(GuildRowText::MemberStatus(member, TimeCtrl::GetServerTime()));
}

// The highest VIP levels have a picture of their own; the others show "V" and the digits.
void GuildMemberItem::FlushVip(int vip_level) {
  Sprite& vip = Image("img_vip");
  const std::optional<std::string> picture = ChatData::GetVipRes(vip_level);
  if (picture) {
    vip.SetPicture(*picture);
    vip.SetPosition(vip_home_ + Vec2{kVipPictureShift, 0});
  } else {
    vip.SetPicture(kVipMark);
    vip.SetPosition(vip_home_);
    vip_digits_->SetNumber(vip_level);
  }
  vip_digits_->SetVisible(vip_level > 0 && !picture);
  vip.SetVisible(vip_level > 0);
}

}  // namespace corvanth
