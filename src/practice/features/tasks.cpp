#include "practice/feature.h"
#include "practice/features/roles.h"
#include "protocol/task.h"

namespace corvanth::practice {
namespace {

// The task list is what makes the client open the functions that the role has earned.
class Tasks : public Feature {
 public:
  explicit Tasks(Server& server) : Feature(server) {
    scope_ += Use<Roles>().info_sent.Connect([](Player& player) { player.Send(SCTaskListAck{}); });
  }
};

}  // namespace

void AddTasks(Server& server) { server.Add<Tasks>(); }

}  // namespace corvanth::practice
