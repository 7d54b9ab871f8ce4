#pragma once

#include "features/dungeons/pata/pata_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// One level of the climbing tower in the tower tab's list; an empty cell hides itself.
class DailyPataFbLevelRender : public BaseRender<PataLevelRow> {
 protected:
  void OnFlush() override;
};

}  // namespace corvanth
