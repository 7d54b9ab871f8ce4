#pragma once

#include "features/arenas/kuafu_onevone/kuafu_onevone_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// One recent fight: whom, how it ended and the score it moved.
class JjxxItemRender : public BaseRender<Cross1v1NewsEntry> {
 protected:
  void OnFlush() override;
};

}  // namespace corvanth
