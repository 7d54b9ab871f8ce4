/*
 * Builds the line that tells the player what a chain's task wants now. The task's status picks one
 * of the texts in its table row, and only the progress text has its tagged part replaced by a live
 * count.
 */
#include "features/events/day_activity/task_texts.h"

#include <string_view>

#include "base/format.h"
#include "framework/constants/colors.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using namespace GameEnum;

constexpr std::string_view kCountOpens = "<per>";
constexpr std::string_view kCountCloses = "</per>";
constexpr int kCountFontSize = 22;

// The tag's content becomes the count, in yellow.
std::string WithCount(std::string desc, int done, int wanted) {
  const size_t begin = desc.find(kCountOpens);
  // If the opening tag is missing, this search starts at npos and finds nothing either.
  const size_t end = desc.find(kCountCloses, begin);
  if (begin == std::string::npos || end == std::string::npos) return desc;
  // Only the done number is coloured: 3 of 10 becomes a yellow 3 followed by a plain /10.
  const std::string count = HtmlTool::GetHtml(Format("%d", done), COLOR3B::YELLOW, kCountFontSize) +
                            Format("/%d", wanted);
  // The replaced range runs through the end of the closing tag, so neither tag reaches the screen.
  return desc.replace(begin, end + kCountCloses.size() - begin, count);
}

}  // namespace

bool IsTaskUnderWay(int task_status) {
  return task_status == TASK_STATUS_CAN_ACCEPT || task_status == TASK_STATUS_ACCEPT_PROCESS ||
         task_status == TASK_STATUS_COMMIT;
}

std::string TaskStatusText(int task_id) {
  const TaskData* tasks = TaskData::TryInstance();
  const TaskConfig* task = tasks ? tasks->GetTaskConfig(task_id) : nullptr;
  if (!task) return {};
  switch (tasks->GetTaskStatus(task_id)) {
    case TASK_STATUS_CAN_ACCEPT:
      return task->accept_desc;
    case TASK_STATUS_COMMIT:
      return task->commit_desc;
    case TASK_STATUS_ACCEPT_PROCESS: {
      const TaskInfo* info = tasks->GetTaskInfo(task_id);
      // A task without progress info counts as 0 done.
      return WithCount(task->progress_desc, info ? info->progress_num : 0, task->c_param2);
    }
    default:
      return {};
  }
}

}  // namespace corvanth
