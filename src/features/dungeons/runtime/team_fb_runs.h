#pragma once

#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

class FuBenData;
class SceneObj;

// The runs of the team altar, the team maze and the team experience dungeon's waves: it keeps their
// records in the runtime's model, counts down their kick-out, shows the star panel of a finished
// run, marks the altar's boss and members with their attribute types, and sends the team through a
// maze door that the main role walks into.
class TeamFbRuns : public BaseController {
 public:
  explicit TeamFbRuns(FuBenData& data);

  // Plays the looping effect of an altar attribute type, 0 to 3, over the object; nothing for
  // another type.
  static void MarkAttr(SceneObj& object, int attr_type);

 private:
  void OnYsjtTeamFbSceneLogicInfo(const SCYsjtTeamFbSceneLogicInfo& msg);
  void OnMgxfTeamFbSceneLogicInfo(const SCMgxfTeamFbSceneLogicInfo& msg);
  void OnTeamWujinjitanFbInfo(const SCTeamWujinjitanFbInfo& msg);
  void MarkAltarAttrs(const SCYsjtTeamFbSceneLogicInfo& run) const;

  FuBenData& data_;
};

}  // namespace corvanth
