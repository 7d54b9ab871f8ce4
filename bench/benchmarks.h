/*
 * Declares the measurements that the program's table lists; each takes a Report, which remembers
 * whether a target was missed.
 */
#pragma once

#include "measure.h"

namespace corvanth::bench {

void MeasureCrowd(Report& report);
void MeasureWholeFrame(Report& report);
void MeasurePaths(Report& report);
void MeasureBag(Report& report);
void MeasureFirstSight(Report& report);
void MeasureStart(Report& report);
void MeasureLongLists(Report& report);
void MeasureBigWindows(Report& report);
void MeasureMapOpens(Report& report);

}  // namespace corvanth::bench
