#include "features/social/guild/red_pocket/guild_red_pocket_data.h"

#include <algorithm>

#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

namespace Status = GUILD_RED_POCKET_STATUS;
namespace Flags = GuildRedPocketFlag;

bool Taken(const GuildRedPocketEntry& entry) { return entry.is_fetch >= 1; }

int64_t OwnRoleId() { return RoleData::Vo().role_id; }

const GuildRedPocketEntry* FindById(const std::vector<GuildRedPocketEntry>& list, int id) {
  const auto found = std::ranges::find(list, id, &GuildRedPocketEntry::id);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

int GuildRedPocketData::Flag(const GuildRedPocketEntry& entry, int64_t role_id) {
  const bool own = entry.owner_role_id == role_id;
  if (!Taken(entry)) {
    if (entry.status == Status::UN_DISTRIBUTED)
      return own ? Flags::kOwnUnsent : Flags::kOtherUnsent;
    if (entry.status == Status::DISTRIBUTED) return own ? Flags::kOwnSent : Flags::kOtherSent;
  } else if (entry.status == Status::DISTRIBUTED) {
    return Flags::kSentAndTaken;
  }
  return entry.status == Status::DISTRIBUTE_OUT ? Flags::kUsedUp : Flags::kRest;
}

bool GuildRedPocketData::CommonSorters(const GuildRedPocketView& a, const GuildRedPocketView& b) {
  if (a.flag != b.flag) return a.flag < b.flag;
  return a.entry.create_timestamp > b.entry.create_timestamp;
}

bool GuildRedPocketData::WaitsFor(const GuildRedPocketEntry& entry, int64_t role_id) {
  if (entry.status == Status::DISTRIBUTED) return !Taken(entry);
  return entry.status == Status::UN_DISTRIBUTED && entry.owner_role_id == role_id;
}

std::vector<GuildRedPocketEntry> GuildRedPocketData::Live(
    const std::vector<GuildRedPocketEntry>& list) {
  // A packet created exactly two days ago is gone.
  const double oldest = TimeCtrl::GetServerTime() - static_cast<double>(kLiveSeconds);
  std::vector<GuildRedPocketEntry> live;
  for (const GuildRedPocketEntry& entry : list) {
    if (static_cast<double>(entry.create_timestamp) > oldest) live.push_back(entry);
  }
  return live;
}

std::vector<GuildRedPocketEntry> GuildRedPocketData::GetRedPocketListInfoIsOut() const {
  return Live(list_);
}

std::vector<GuildRedPocketView> GuildRedPocketData::GetRedPocketListInfoPrune() const {
  const int64_t self = OwnRoleId();
  std::vector<GuildRedPocketView> shown;
  for (GuildRedPocketEntry& entry : Live(list_)) {
    const int flag = Flag(entry, self);
    shown.push_back({.entry = std::move(entry), .flag = flag});
  }
  std::ranges::stable_sort(shown, &GuildRedPocketData::CommonSorters);
  return shown;
}

const GuildRedPocketEntry* GuildRedPocketData::GetRedPocketInfo(int id) const {
  return FindById(list_, id);
}

const GuildRedPocketRow* GuildRedPocketData::LastRowOf(int type, int level) const {
  const GuildRedPocketRow* last = nullptr;
  for (const GuildRedPocketRow& row : config_->red_pocket) {
    if (row.type == type && row.level == level) last = &row;
  }
  return last;
}

GuildRedPocketListChange GuildRedPocketData::SetRedPocketListInfo(
    const SCGuildRedPocketListInfo& message) {
  const std::vector<GuildRedPocketEntry> before = Live(list_);
  list_ = message.red_pocket_list;
  const std::vector<GuildRedPocketEntry> after = Live(list_);
  const int64_t self = OwnRoleId();

  GuildRedPocketListChange change;
  // The plain rule would leave the tip as it was when no packet is live, so a tip raised for a
  // packet that has since expired would call the player to nothing. Here it goes with its packet.
  const bool builds_allow_tip = !IS_AUDIT_VERSION() && !IS_FREE_VERSION();
  change.show_tip = builds_allow_tip && std::ranges::any_of(after, [self](const auto& entry) {
                      return WaitsFor(entry, self);
                    });
  // The plain rule would match packets by their place in the two lists and let a packet without a
  // row repeat the text used before it: a list that comes reordered, or one where a packet expired
  // between pushes, would announce the wrong packet. Here packets are matched by id, and a packet
  // without a row announces the plain words.
  for (const GuildRedPocketEntry& now : after) {
    const GuildRedPocketEntry* was = FindById(before, now.id);
    if (!was || was->status != Status::UN_DISTRIBUTED) continue;
    if (now.status != Status::DISTRIBUTED || now.owner_role_id != self) continue;
    const GuildRedPocketRow* row = LastRowOf(now.type, now.level);
    change.announcements.push_back(row ? row->Chanel_descript : Lang("Guild", "GuildRedPacket"));
  }
  return change;
}

const GuildRedPocketShare* GuildRedPocketData::GetOwnRedPocket() const {
  const auto found = std::ranges::find(shares_, OwnRoleId(), &GuildRedPocketShare::role_id);
  return found == shares_.end() ? nullptr : &*found;
}

int GuildRedPocketData::GetRedPocketZuiJia() const {
  int best = 0;
  for (int i = 0; i < static_cast<int>(shares_.size()); ++i) {
    if (best == 0 || shares_[i].gold_num >= shares_[best - 1].gold_num) best = i + 1;
  }
  return best;
}

int GuildRedPocketData::GetRedPacketRemindNum() const {
  const int64_t self = OwnRoleId();
  return std::ranges::any_of(Live(list_),
                             [self](const auto& entry) { return WaitsFor(entry, self); })
             ? 1
             : 0;
}

}  // namespace corvanth
