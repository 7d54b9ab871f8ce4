#pragma once

#include "features/events/server_activity/hall/act_link_views.h"

namespace corvanth {

// The maze treasure's page: its description and one button, which puts the hall away and opens
// the maze, where the event is played.
class ActMiGongXunBao final : public ActWindowLinkView {
 public:
  explicit ActMiGongXunBao(const OperatorPageArgs& args);
};

}  // namespace corvanth
