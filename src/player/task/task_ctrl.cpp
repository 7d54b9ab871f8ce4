#include "player/task/task_ctrl.h"

namespace corvanth {

TaskCtrl::TaskCtrl() {
  RegisterProtocol<SCTaskListAck>([this](const SCTaskListAck& list) { data_.SetTaskList(list); });
  RegisterProtocol<SCTaskInfo>([this](const SCTaskInfo& change) { data_.ChangeTask(change); });
  RegisterProtocol<SCAcceptableTaskList>(
      [this](const SCAcceptableTaskList& list) { data_.SetAcceptable(list.task_ids); });
}

}  // namespace corvanth
