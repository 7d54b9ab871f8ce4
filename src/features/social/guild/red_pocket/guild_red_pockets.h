#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "base/token.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth {

class GuildData;
class GuildRedPacketTips;

// What the red packets ask of the guild controller, which owns the window.
struct GuildRedPocketHooks {
  std::function<void()> flush_page;
};

// The guild's red packets: their list and shares from the server, the page of the guild window,
// the packet pop-up, the HUD's tip of a packet to open and the bag's red-packet items. The guild
// controller owns it.
class GuildRedPockets : public Singleton<GuildRedPockets> {
 public:
  GuildRedPockets(GuildData& data, GuildRedPocketHooks hooks);
  ~GuildRedPockets();

  static void SendGuildRedPocketOperate(int operate_type, int red_pocket_id = 0, int param1 = 0);
  static void AskForRedPocketList();
  // The red-packet page of the guild window.
  static void OpenRedPacketPage();

  // The pop-up of the packet last opened on the red-packet page, unless it is open.
  void OpenGuildRedPacketView();
  GuildRedPacketTips& GetRedPacketTips() { return *tips_; }
  // Using a red-packet item opens the red-packet page; true when the item was one.
  bool UseRedItemOpenRedPacket(int item_id);

 private:
  void OnGuildRedPocketListInfo(const SCGuildRedPocketListInfo& message);
  void OnGuildRedPocketDistributeInfo(const SCGuildRedPocketDistributeInfo& message);
  // Puts up (true) or takes away (false) the HUD's tip of a packet to open.
  void ShowTip(bool shown);

  GuildData& data_;
  GuildRedPocketHooks hooks_;
  std::unique_ptr<GuildRedPacketTips> tips_;
  Token tip_;
  Scope scope_;
};

}  // namespace corvanth
