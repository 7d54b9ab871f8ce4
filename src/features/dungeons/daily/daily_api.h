#pragma once

// What the daily dungeons offer others: the day's activeness.
namespace corvanth::daily {

// The activeness rewards whose deed was done today as often as they need; 0 without the model.
int GetTotalDegree();

}  // namespace corvanth::daily
