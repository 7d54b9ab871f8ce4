#pragma once

// The view types of client activity rows: the number by which a row names its page class in
// OperatorEvents::pages. A page family takes the next free number here and registers its class
// from its own folder.
namespace corvanth::ActivitySubViewCfg {

inline constexpr int ACT_PURCHASE_LIST = 1;  // The discount sale's goods.
inline constexpr int ACT_COLLECT_ITEMS = 2;  // Collect a set of items, exchange it.

}  // namespace corvanth::ActivitySubViewCfg
