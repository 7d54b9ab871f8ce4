/*
 * Lists the members' fortunes with buttons to ask for or give blessings, singly or by one key.
 * Showing the page requests the list, and a flush then rebuilds all rows or redraws one, depending
 * on the reason stored with the data. A one-key press sets a flag and flushes; the flag is copied
 * into the rows, and a row that reports back has its own copy cleared. The page's flags and the
 * rows' copies are separate, so clearing one leaves the other alone.
 */
#include "features/social/guild/fortune/guild_zhufu_page.h"

#include <algorithm>

#include "features/social/guild/fortune/guild_fortune.h"
#include "features/social/guild/model/guild_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

YunShiZhuFuEntry RowOf(const GuildLuckyEntry& member) {
  return {.name = member.user_name,
          .uid = member.uid,
          .color = member.lucky_color,
          .is_online = member.is_online,
          .zhufu_count = member.zhufu_count,
          .be_zhufu_count = member.be_zhufu_count};
}

}  // namespace

void GuildZhuFuPage::InitGuildZhuFuView() {
  ZhuFuList& list = Place<ZhuFuList>("ph_yunshi_zhufu_list");
  // The rows reach the page through these hooks: they can switch its one-key buttons and report a
  // finished request. The factory keeps its own copy, since this one ends with the method.
  const ZhuFuRowHooks hooks{
      .data = &data_,
      .set_onekey_enabled =
          [this](ZhuFuButton kind, bool enabled) {
            if (kind == ZhuFuButton::kInvite) return SetOnekeyRequestVisible(enabled);
            SetOnekeyZhufuVisible(enabled);
          },
      .finished = [this](int index, ZhuFuButton kind) { OnRowFinished(index, kind); }};
  list.SetRowFactory([hooks] { return std::make_unique<YunShiZhuFuItemRender>(hooks); });
  list_ = list;
  OnClick("btn_onekey_request", [this] { OnBtnOnekeyRequest(); });
  OnClick("btn_onekey_blessing", [this] { OnBtnOnekeyZhuFu(); });
  onekey_invite_ = false;
  onekey_bless_ = false;
}

// The list is asked for afresh. Showing only what the world's start asked for, the page would
// list what the last push told, and a push may tell of one member only, replacing the list.
void GuildZhuFuPage::ShowIndexCallBack() { GuildFortune::SendGetAllGuildMemberLuckyInfo(); }

void GuildZhuFuPage::OnBtnOnekeyRequest() {
  // Set before the flush below, which copies the flag into the rows it builds.
  onekey_invite_ = true;
  GuildFortune::SendInviteLuckyZhufu(0);
  OnFlushGuildZhuFuView();
}

void GuildZhuFuPage::OnBtnOnekeyZhuFu() {
  onekey_bless_ = true;
  GuildFortune::SendGuildZhuLuckyReq(0);
  OnFlushGuildZhuFuView();
}

void GuildZhuFuPage::SetOnekeyRequestVisible(bool enabled) {
  Button("btn_onekey_request").SetEnabled(enabled);
}

void GuildZhuFuPage::SetOnekeyZhufuVisible(bool enabled) {
  Button("btn_onekey_blessing").SetEnabled(enabled);
}

// Puts the main role's row first, without one-key flags, then moves online members ahead. Given A
// offline, the main role online and B online, the insert makes it main role, A, B, and the sort
// main role, B, A.
std::vector<YunShiZhuFuEntry> GuildZhuFuPage::RowsOf(const std::vector<GuildLuckyEntry>& members,
                                                     int64_t own_id, bool onekey_invite,
                                                     bool onekey_bless) {
  std::vector<YunShiZhuFuEntry> rows;
  for (const GuildLuckyEntry& member : members) {
    YunShiZhuFuEntry row = RowOf(member);
    if (member.uid == own_id) {
      rows.insert(rows.begin(), row);
      continue;
    }
    row.onekey_invite = onekey_invite;
    row.onekey_bless = onekey_bless;
    rows.push_back(row);
  }
  // The sort has to be stable: it keeps the main role ahead of others with the same online state
  // and leaves the members in the order they came. Only the value 1 counts as online.
  std::ranges::stable_sort(rows, [](const YunShiZhuFuEntry& a, const YunShiZhuFuEntry& b) {
    return a.is_online == 1 && b.is_online != 1;
  });
  return rows;
}

// A whole-guild push rebuilds the list; one member's change redraws that member's row and keeps
// the one-key requests for the rows still to hear of them.
void GuildZhuFuPage::OnFlushGuildZhuFuView() {
  ZhuFuList* list = list_.Get();
  const GuildLuckyInfo& info = data_.GetGuildLuckyInfo();
  // Returning here keeps the one-key flags, so a press made before the list arrives still reaches
  // the rows.
  if (list == nullptr || info.member_luckyinfo_list.empty()) return;
  if (info.reason == GameEnum::NOTIFY_REASON_GET) {
    list->SetDataList(
        RowsOf(info.member_luckyinfo_list, RoleData::Vo().role_id, onekey_invite_, onekey_bless_));
    list->JumpToIndex(1);
  } else if (info.reason == GameEnum::NOTIFY_REASON_CHANGE) {
    const GuildLuckyEntry& changed = info.member_luckyinfo_list.front();
    const std::vector<YunShiZhuFuEntry> rows = list->GetDataList();
    const auto found = std::ranges::find(rows, changed.uid, &YunShiZhuFuEntry::uid);
    if (found != rows.end()) {
      YunShiZhuFuEntry row = RowOf(changed);
      row.onekey_invite = onekey_invite_;
      row.onekey_bless = onekey_bless_;
      // Cells count from 1 and the vector from 0, so a match at offset 0 updates cell 1.
      list->UpdateOneCell(static_cast<int>(found - rows.begin()) + 1, row);
      // Leaves before the flags are cleared, so they stay set for later changes. They are cleared
      // after a full rebuild, or when the changed member isn't in the list.
      return;
    }
  }
  onekey_invite_ = false;
  onekey_bless_ = false;
}

void GuildZhuFuPage::OnRowFinished(int index, ZhuFuButton kind) {
  ZhuFuList* list = list_.Get();
  const YunShiZhuFuEntry* shown = list ? list->GetData(index) : nullptr;
  if (shown == nullptr) return;
  // Works on a copy and hands it back through UpdateOneCell. With the flag cleared in the list's
  // data, a later redraw of this row no longer carries the finished request.
  YunShiZhuFuEntry row = *shown;
  (kind == ZhuFuButton::kInvite ? row.onekey_invite : row.onekey_bless) = false;
  list->UpdateOneCell(index, row);
}

}  // namespace corvanth
