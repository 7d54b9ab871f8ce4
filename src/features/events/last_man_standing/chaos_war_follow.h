#pragma once

#include <string>
#include <string_view>

#include "features/dungeons/runtime/dungeon_api.h"

namespace corvanth {

struct SCYizhandaodiFinish;
class YiZhanDaoDiData;

// The battle's follow page inside its scene: the leading places, then the next score mark and
// what it pays.
TaskFollowPages ChaosWarFollowPage(const YiZhanDaoDiData& data);

// A player's name as a column of a rank line: shown as it is, whatever marks it holds.
std::string ChaosWarRankName(std::string_view name);

// The text end panel of a finished battle: the place, or none, and the last mark's rewards.
TxtPassVo ChaosWarFinishRecord(const SCYizhandaodiFinish& msg, const YiZhanDaoDiData& data);

}  // namespace corvanth
