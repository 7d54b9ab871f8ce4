/*
 * Declares the flying-sword race's messages as plain data, each numbered by its own offset, 1 to
 * 8, from one block base, with no checks on the values they hold.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// One racer of the flying-sword race's ranking.
struct SwordRaceRankItem {
  // 64 bits wide, unlike the int objid of the messages below; narrowing it to int could lose the
  // high bits.
  int64_t uid = 0;
  std::string user_name;
  int circle = 0;
  int rank_score = 0;
  FIELDS(uid, user_name, circle, rank_score)
};

struct SCYujianQiumingshanRankInfo {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 1;
  // A row holds no place number, so a place can only be read from its position here.
  std::vector<SwordRaceRankItem> rank_list;
  FIELDS(rank_list)
};

// The race's phase, and the server time at which the swords take off.
struct SCYujianQiumingshanPhase {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 2;
  int activity_phase = 0;
  int64_t start_run_time = 0;
  FIELDS(activity_phase, start_run_time)
};

// The player's own race.
struct SCYujianQiumingshanInfo {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 3;
  int loss_degree = 0;
  int status = 0;
  int notify_reason = 0;
  // One flag per skill, first skill first; above 0 the skill may be cast.
  std::optional<std::vector<int>> have_skill_flag;
  std::vector<int> effect_left_s_list;
  int rank = 0;
  int zhuling_speedup_percent = 0;
  int skill_speedup_percent = 0;
  int circle = 0;
  int rank_score = 0;
  // have_skill_flag alone can be absent, which differs from an empty list, so test it before
  // reading. Flags of {1, 0} allow the first skill and not the second.
  FIELDS(loss_degree, status, notify_reason, have_skill_flag, effect_left_s_list, rank,
         zhuling_speedup_percent, skill_speedup_percent, circle, rank_score)
};

struct SCYujianQiumingshanArriveEnd {
  // No fields: the type alone carries the news.
  static constexpr MessageType kType = MessageBlock::kSwordRace + 4;
  FIELDS()
};

struct SCYujianQiumingshanSpeedTypeChange {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 5;
  int objid = 0;
  int speed_type = 0;
  FIELDS(objid, speed_type)
};

struct SCYujianQiumingshanEndInfo {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 6;
  FIELDS()
};

struct SCYujianQiumingshanPickSkill {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 7;
  int role_objid = 0;
  // Both ids are int, so swapping them would still compile.
  int skill_objid = 0;
  FIELDS(role_objid, skill_objid)
};

// Carries the score alone, with no uid to say whose it is.
struct CSYujianQiumingshanReportRankScore {
  static constexpr MessageType kType = MessageBlock::kSwordRace + 8;
  int rank_score = 0;
  FIELDS(rank_score)
};

}  // namespace corvanth
