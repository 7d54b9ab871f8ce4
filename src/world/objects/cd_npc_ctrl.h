#pragma once

#include "framework/base_controller.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

class SceneObj;

struct AdvertisementOtherRow {
  int ad_number = 1;
  double play_time = 5;  // Seconds for each painting.
  FIELDS(ad_number, play_time)
};

struct AdvertisementTable {
  static constexpr TableName kTable{"advertisement_auto", TableFolder::kOlder};
  AdvertisementOtherRow other;
  FIELDS(other)
};

// Hangs paintings on a notice board, one after another.
class CdNpcCtrl : public BaseController, public Singleton<CdNpcCtrl> {
 public:
  // The paintings go with the board.
  void AddModel(SceneObj& board);

 private:
  Table<AdvertisementTable> table_;
};

}  // namespace corvanth
