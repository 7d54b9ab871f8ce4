#pragma once

#include <cstdint>
#include <optional>

#include "framework/mirror.h"
#include "protocol/recharge.h"

namespace corvanth {

// The money path's face: the role's top-up record and VIP standing as the server last told them.
// Every feature that asks about money asks here, so that each question has one answer. The client
// never credits anything itself; these change only with the server's next record.
namespace MoneyPath {

// The whole top-up record, to follow: UntilRelease() += MoneyPath::Record().Follow(*this);
const Mirror<SCChongZhiInfo>& Record();

// Gold topped up since the role was made; nothing until the server has said.
std::optional<int64_t> HistoryRecharge();
// How often the role has topped up; nothing until the server has said.
std::optional<int> HistoryRechargeCount();
// The lifetime top-up reaches the amount that makes a super VIP (0 counts before any record).
bool IsSuperVip();

}  // namespace MoneyPath
}  // namespace corvanth
