#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/config_manager.h"
#include "framework/tables/guild_tables.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth {

// A live packet as the red-packet page shows it, with its display class.
struct GuildRedPocketView {
  GuildRedPocketEntry entry;
  int flag = 0;  // A GuildRedPocketFlag value; smaller shows first.
};

// The display classes of a packet, for the receiving role. "Own" is the role's own packet.
namespace GuildRedPocketFlag {
inline constexpr int kOwnUnsent = 1;
inline constexpr int kOwnSent = 2;
inline constexpr int kOtherSent = 3;
inline constexpr int kOtherUnsent = 4;
inline constexpr int kSentAndTaken = 5;
inline constexpr int kRest = 6;
inline constexpr int kUsedUp = 7;
}  // namespace GuildRedPocketFlag

// What a new packet list asks of the HUD and the guild channel.
struct GuildRedPocketListChange {
  bool show_tip = false;
  // Texts to post to the guild channel, one per own packet that has just been handed out.
  std::vector<std::string> announcements;
};

// The guild's red packets as the server last listed them, and the shares of the packet last asked
// about. A packet lives for two days after its creation; the cut is made at every read, so a
// packet drops out of every view on time without a new list.
class GuildRedPocketData {
 public:
  static constexpr int64_t kLiveSeconds = 172'800;

  // Stores the list and tells what it changes. An own packet whose status went from unsent to
  // sent since the last list, matched by id, is announced with its row's channel text.
  GuildRedPocketListChange SetRedPocketListInfo(const SCGuildRedPocketListInfo& message);
  // Every stored packet, expired ones too.
  const std::vector<GuildRedPocketEntry>& GetRedPocketListInfo() const { return list_; }
  // The packets younger than two days, in the order received.
  std::vector<GuildRedPocketEntry> GetRedPocketListInfoIsOut() const;
  // The same with their classes, in display order: by class, newest first within one.
  std::vector<GuildRedPocketView> GetRedPocketListInfoPrune() const;
  const GuildRedPocketEntry* GetRedPocketInfo(int id) const;

  void SetSaveRedPocketInfo(const GuildRedPocketEntry& entry) { saved_ = entry; }
  // An empty record before any packet was opened.
  const GuildRedPocketEntry& GetSaveRedPocketInfo() const { return saved_; }

  void SetRedPocketDistributeInfo(const SCGuildRedPocketDistributeInfo& message) {
    shares_ = message.fetch_info_list;
  }
  const std::vector<GuildRedPocketShare>& GetRedPocketDistributeInfo() const { return shares_; }
  // The main role's share, or null.
  const GuildRedPocketShare* GetOwnRedPocket() const;
  // The position from 1 of the largest share, the later on ties; 0 without shares.
  int GetRedPocketZuiJia() const;

  // 1 while a live packet waits for the main role: handed out and not yet grabbed from, or its
  // own and not yet handed out.
  int GetRedPacketRemindNum() const;

  // The display class of a packet for that role.
  static int Flag(const GuildRedPocketEntry& entry, int64_t role_id);
  // The display order: the smaller class first, and within a class the newer packet.
  static bool CommonSorters(const GuildRedPocketView& a, const GuildRedPocketView& b);

 private:
  static std::vector<GuildRedPocketEntry> Live(const std::vector<GuildRedPocketEntry>& list);
  static bool WaitsFor(const GuildRedPocketEntry& entry, int64_t role_id);
  // Of several rows of one kind, the last.
  const GuildRedPocketRow* LastRowOf(int type, int level) const;

  std::vector<GuildRedPocketEntry> list_;
  std::vector<GuildRedPocketShare> shares_;
  GuildRedPocketEntry saved_;
  Table<GuildConfigTable> config_;
};

}  // namespace corvanth
