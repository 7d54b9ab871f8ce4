/*
 * Lets other features read the day's activeness without including the daily model themselves.
 */
#include "features/dungeons/daily/daily_api.h"

#include "features/dungeons/daily/daily_data.h"

namespace corvanth::daily {

int GetTotalDegree() {
  DailyData* data = DailyData::TryInstance();
  return data ? data->GetTotalDegree() : 0;
}

}  // namespace corvanth::daily
