#pragma once

#include <vector>

#include "base/handle.h"
#include "features/social/guild/red_pocket/guild_red_packet_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// The guild's red packets: a grid of the live ones in display order, and above it the record of
// every packet the guild was given. Packets change in place while the same ones are listed, so a
// packet just opened keeps its cell; a packet more or less, or a fresh show, rebuilds the grid.
class GuildRedPacketPage : public TabPage {
 public:
  explicit GuildRedPacketPage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override { InitRedPacketView(); }
  void ShowIndexCallBack() override { ShowRedPacketCallBack(); }
  void OnFlush(const FlushRequests&) override { OnFlushRedPacketView(); }
  void ReleaseCallBack() override { DeleteRedPacketView(); }

  void InitRedPacketView();
  void CreateRedPacketGrid();
  void CreateRedPacketJiLuList();
  // Each show rebuilds the grid from its top, and asks for the list again.
  void ShowRedPacketCallBack();
  void OnFlushRedPacketView();
  void DeleteRedPacketView();
  void OnClickRedPocketTips() const;
  bool NeedsRebuild(const std::vector<GuildRedPocketView>& fresh) const;
  void UpdateInPlace(const std::vector<GuildRedPocketView>& fresh);

  GuildData& data_;
  Handle<GridScroll<RedPocketGridItemRender>> grid_;
  Handle<ListView<RedPocketJiLuItemRender>> records_;
  bool force_rebuild_ = true;
};

}  // namespace corvanth
