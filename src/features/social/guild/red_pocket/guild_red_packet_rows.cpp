/*
 * Draws the three kinds of row that show red packets: the grid cell, the record line and the share
 * line. CellStateOf turns a packet's status, owner and fetch flag into one state, and both the
 * cell's look and its tap follow from that state, so picture and action agree. A tap stores the
 * packet in the guild data, sends the requests its state calls for and opens the packet view.
 */
#include "features/social/guild/red_pocket/guild_red_packet_rows.h"

#include <array>
#include <string_view>

#include "base/format.h"
#include "base/text.h"
#include "features/social/guild/guild_rich_style.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

namespace Status = GUILD_RED_POCKET_STATUS;
namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

constexpr float kCellTextSize = 18;
constexpr float kRecordTextSize = 20;

// The look of each state: the packet's picture, its state mark (empty hides it), and whether the
// red dot shows and the words stay on their two lines.
struct CellLook {
  // Both views point at string literals given in LookOf, so they stay valid after the look is
  // returned.
  std::string_view picture;
  std::string_view mark;
  bool dot = false;
  bool line_breaks = true;
};

CellLook LookOf(RedPocketCellState state) {
  switch (state) {
    case RedPocketCellState::kOthersUnsent:
      return {"img_red_nosend", "", false, true};
    case RedPocketCellState::kOwnUnsent:
      return {"img_red_send", "red_pocket_tip1", true, false};
    case RedPocketCellState::kUsedUp:
      return {"img_red_sendout", "red_pocket_tip3", false, true};
    case RedPocketCellState::kSentOpen:
      return {"img_red_open", "red_pocket_tip2", true, false};
    case RedPocketCellState::kSentTaken:
      // Leaves the switch for the return below, which also serves as the look for a value outside
      // the enum.
      break;
  }
  return {"img_red_noopen", "red_pocket_tip3", false, true};
}

// Erases the breaks without putting a space in their place, so a word before and after a break are
// joined.
std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  return text;
}

void SetAvatar(Sprite& image, int64_t role_id, int prof) {
  AvatarManager::Instance().UpdateAvatarImg(image, role_id, prof, false);
}

}  // namespace

// The order of the tests decides. Ownership matters only before the packet is sent: for role 42,
// an unsent packet of owner 42 is kOwnUnsent, one of owner 43 kOthersUnsent. A used-up packet is
// kUsedUp even if this role never took a share. Any other status counts as sent, and is_fetch 0
// then gives kSentOpen, 1 gives kSentTaken.
RedPocketCellState CellStateOf(const GuildRedPocketEntry& entry, int64_t role_id) {
  if (entry.status == Status::UN_DISTRIBUTED) {
    return entry.owner_role_id == role_id ? RedPocketCellState::kOwnUnsent
                                          : RedPocketCellState::kOthersUnsent;
  }
  if (entry.status == Status::DISTRIBUTE_OUT) return RedPocketCellState::kUsedUp;
  return entry.is_fetch < 1 ? RedPocketCellState::kSentOpen : RedPocketCellState::kSentTaken;
}

// ---- Packet cell --------------------------------------------------------------------------------

void RedPocketGridItemRender::CreateChild() {
  // Style and alignment are set once here; OnFlush only changes the words.
  Rich("rich_red_desc").SetStyle(GuildRichStyle(kCellTextSize, COLOR3B::YELLOW));
  Rich("rich_red_desc").SetHAlign(HAlign::kCenter);
  AddClickEventListener();
}

void RedPocketGridItemRender::OnFlush() {
  const GuildRedPocketEntry& entry = GetData().entry;
  SetAvatar(Image("img_red_head"), entry.owner_role_id, entry.owner_prof);
  Text("lbl_red_owner").Set(entry.owner_role_name);
  const CellLook look = LookOf(CellStateOf(entry, RoleData::Vo().role_id));
  Image("img_red_send").SetPicture(ResPath::GetGuild(look.picture));
  // Cells are refreshed in place, so the mark and the dot are set on each flush, shown or hidden,
  // and nothing stays from the packet's earlier state.
  Show("img_red_tips", !look.mark.empty());
  if (!look.mark.empty()) Image("img_red_tips").SetPicture(ResPath::GetGuild(look.mark));
  Show("img_remind_tips", look.dot);
  const GuildRedPocketRow* row =
      GuildData::Instance().GetRedPocketListDesc(entry.type, entry.level);
  // A type and level without a table row leave the description empty.
  const std::string words = row ? row->descript : std::string();
  Rich("rich_red_desc").Set(look.line_breaks ? words : WithoutLineBreaks(words));
}

void RedPocketGridItemRender::OnTap() {
  // A copy, not a reference, so the entry stays the same through the calls below, whatever they do
  // to the cell's data.
  const GuildRedPocketEntry entry = GetData().entry;
  // Stored before the state is looked at, so the tapped packet is already in place when the view
  // opens. It is stored even for another's unsent packet, where only a message follows.
  GuildData::Instance().red_pockets.SetSaveRedPocketInfo(entry);
  switch (CellStateOf(entry, RoleData::Vo().role_id)) {
    case RedPocketCellState::kOthersUnsent:
      return SysMsgCtrl::ErrorRemind(Lang("Guild", "RenPocketTips"));
    case RedPocketCellState::kSentOpen:
      // Asks for the share first and for the distribution after it, by falling through, so the two
      // requests leave in that order.
      GuildRedPockets::SendGuildRedPocketOperate(Operate::GUILD_RED_POCKET_OPERATE_GET_POCKET,
                                                 entry.id);
      [[fallthrough]];
    case RedPocketCellState::kSentTaken:
    case RedPocketCellState::kUsedUp:
      GuildRedPockets::SendGuildRedPocketOperate(Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO,
                                                 entry.id);
      break;
    // An own packet not yet sent has no shares to ask for, so the view opens without a request.
    case RedPocketCellState::kOwnUnsent:
      break;
  }
  GuildRedPockets::Instance().OpenGuildRedPacketView();
}

// ---- Record line --------------------------------------------------------------------------------

void RedPocketJiLuItemRender::OnFlush() {
  const GuildRedPocketEntry& entry = GetData();
  const CalendarTime when = TimeUtil::ToCalendar(static_cast<double>(entry.create_timestamp));
  const std::string stamp = Format("[%s %s]", Lang("Common", "XXMXXD", when.month, when.day),
                                   Lang("Common", "XXHXXM", when.hour, when.min));
  // Without a table row the line still appears, with an empty name and 0 gold.
  const GuildRedPocketRow* row =
      GuildData::Instance().GetRedPocketListDesc(entry.type, entry.level);
  RichText& line = Rich("rich_jilu");
  line.SetStyle(GuildRichStyle(kRecordTextSize, COLOR3B::LIGHT_BROWN));
  // The owner chose the name: it enters the markup escaped.
  line.Set(Lang("Guild", "RenPocketListTips", stamp, EscapeMarkup(entry.owner_role_name),
                row ? row->name : std::string(), row ? row->bind_gold : 0));
}

// ---- Share line ---------------------------------------------------------------------------------

void RedPocketListItemRender::OnFlush() {
  const GuildRedPocketShare& share = GetData();
  SetAvatar(Image("img_fetch_head"), share.role_id, share.prof);
  Text("lbl_fetch_name").Set(share.role_name);
  Text("lbl_fetch_gold").Set(Format("%d", share.gold_num));
  // Compares the row's index with the one the data holds, so both must count from the same start.
  // Set on each flush, so a reused row loses the label when it no longer matches.
  Show("lbl_zuijia", GetIndex() == GuildData::Instance().red_pockets.GetRedPocketZuiJia());
}

}  // namespace corvanth
