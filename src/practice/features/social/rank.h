#pragma once

#include <vector>

#include "practice/server.h"
#include "protocol/rank.h"

namespace corvanth::practice {

// A personal ranking as the server answers it, best first.
std::vector<PersonRankItem> PersonRanking(Server& server, int rank_type);

// The guild war's final order as the player's guild ranking lists it, shaped as the console left
// it. The territories go to its first guilds in this order, so whoever pays for a territory reads
// the holder from here, as the territory page does.
std::vector<GuildRankItem> GuildWarOrder(Server& server, Player& player);

}  // namespace corvanth::practice
