#pragma once

#include <string>

namespace corvanth {

// Whether a chain's task can be taken, is under way or can be handed in.
bool IsTaskUnderWay(int task_status);

// What a chain's task asks now, by its status: the accept or commit words, or the progress words
// with its count shown as "done/wanted". Empty for a task without a status or a row.
std::string TaskStatusText(int task_id);

}  // namespace corvanth
