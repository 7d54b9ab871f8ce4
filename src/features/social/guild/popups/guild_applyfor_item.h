#pragma once

#include "protocol/guild_records.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// One role that asked to join the guild, with buttons to accept or refuse that role alone.
class GuildApplyforItem : public BaseRender<GuildApplyForEntry> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void Answer(int result) const;
};

}  // namespace corvanth
