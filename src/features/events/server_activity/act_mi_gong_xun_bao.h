#pragma once

#include "features/events/server_activity/act_page_bases.h"

namespace corvanth {

// The maze treasure's page: its description and one button, which puts the hall away and opens
// the maze, where the event is played.
class ActMiGongXunBao : public ActBaseDescView {
 public:
  explicit ActMiGongXunBao(const OperatorPageArgs& args);

 private:
  void OnClickTopButton() const;
};

}  // namespace corvanth
