#pragma once

#include <vector>

#include "practice/server.h"
#include "protocol/rank.h"

namespace corvanth::practice {

// A personal ranking as the server answers it, best first.
std::vector<PersonRankItem> PersonRanking(Server& server, int rank_type);

}  // namespace corvanth::practice
