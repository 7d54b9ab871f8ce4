#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/role_vo.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class RoleDisplay;

// A slot of the match window: nothing, or a member of the player's side.
using KfPVPMateSlot = std::optional<CrossMultiuserMate>;

// One of the three slots: server, name, power, score, win rate and MVPs of a member, with the
// member's figure once the lookup has brought the record; dashes and a shadow when empty.
class KfPVPMateItemRender : public UnmarkedRender<KfPVPMateSlot> {
 public:
  static constexpr const char* kEmpty = "--";

  KfPVPMateItemRender();
  ~KfPVPMateItemRender() override;

  // The lookup's answer; a later one for an emptied slot leaves the shadow showing.
  void RoleInfoVo(const RoleVo& record);

 protected:
  void OnFlush() override;

 private:
  void ShowEmpty();
  void ShowMate(const CrossMultiuserMate& mate);

  Handle<RoleDisplay> role_display_;
  Token lookup_;
};

}  // namespace corvanth
