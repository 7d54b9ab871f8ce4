#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// A scene's lines, which are parallel copies of it counted from 1, and the treasure realm.

namespace corvanth {

struct CSSceneLineInfoReq {
  static constexpr MessageType kType = MessageBlock::kMap + 1;
  FIELDS()
};

struct SCSceneLineInfoAck {
  static constexpr MessageType kType = MessageBlock::kMap + 2;
  int max_line = 0;
  int cur_line = 0;
  FIELDS(max_line, cur_line)
};

struct CSSwitchSceneLineReq {
  static constexpr MessageType kType = MessageBlock::kMap + 3;
  int scene_line = 0;
  FIELDS(scene_line)
};

enum class LIMIT_TIME_DABAO_OPERA_TYPE {
  LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO,
  LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY,
  LIMIT_TIME_DABAO_OPERA_TYPE_USE_KEY,
};

struct CSLimitTimeDaBaoOperaReq {
  static constexpr MessageType kType = MessageBlock::kMap + 4;
  LIMIT_TIME_DABAO_OPERA_TYPE opera_type = {};
  int param1 = 0;
  FIELDS(opera_type, param1)
};

struct SCLimitTimeDaBaoInfo {
  static constexpr MessageType kType = MessageBlock::kMap + 5;
  int last_time = 0;       // Seconds of stay left.
  int fetch_key_flag = 0;  // 0 while the day's free key waits.
  FIELDS(last_time, fetch_key_flag)
};

}  // namespace corvanth
