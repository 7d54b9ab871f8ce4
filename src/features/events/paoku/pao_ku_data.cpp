#include "features/events/paoku/pao_ku_data.h"

namespace corvanth {

void PaoKuData::SetYujianQiumingshanRankInfo(const SCYujianQiumingshanRankInfo& message) {
  rank_list_ = message.rank_list;
}

// The take-off time stands until a later phase names another.
void PaoKuData::SetYujianQiumingshanPhase(const SCYujianQiumingshanPhase& message) {
  phase_ = message;
  paoku_time_ = message.start_run_time;
}

void PaoKuData::SetYujianQiumingshanInfo(const SCYujianQiumingshanInfo& message) {
  yujian_info_ = message;
}

void PaoKuData::SetYujianQiumingshanPickSkill(const SCYujianQiumingshanPickSkill& message) {
  pick_skill_ = message;
}

}  // namespace corvanth
