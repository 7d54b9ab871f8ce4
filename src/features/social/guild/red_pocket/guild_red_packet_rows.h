#pragma once

#include "features/social/guild/red_pocket/guild_red_pocket_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// How a packet looks on its cell, and what a tap on it does, for the receiving role.
enum class RedPocketCellState {
  kOthersUnsent,  // Only its owner may hand it out.
  kOwnUnsent,     // The owner opens the sending part.
  kUsedUp,
  kSentOpen,   // A share waits for the role.
  kSentTaken,  // The role holds a share.
};
RedPocketCellState CellStateOf(const GuildRedPocketEntry& entry, int64_t role_id);

// One packet of the grid: its owner, its words and its state. A tap opens it.
class RedPocketGridItemRender : public UnmarkedRender<GuildRedPocketView> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;
};

// One line of the record of every packet the guild was given.
class RedPocketJiLuItemRender : public UnmarkedRender<GuildRedPocketEntry> {
 private:
  void OnFlush() override;
};

// One share of the open packet, with the best-luck mark on the largest.
class RedPocketListItemRender : public UnmarkedRender<GuildRedPocketShare> {
 private:
  void OnFlush() override;
};

}  // namespace corvanth
