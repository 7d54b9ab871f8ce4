/*
 * Registers console commands that force guidance features on demand. The handlers hold no state:
 * each passes its argument, if it takes one, straight to the singleton of the feature concerned,
 * so a command acts on the same object that the running game uses.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "base/text.h"
#include "features/guidance/fake_players/robert_chat.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story.h"
#include "features/guidance/tasks/task_guide.h"
#include "player/unlock/fun_open.h"

namespace corvanth {

void AddGuidanceCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("gmauto", "gmauto",
                     [](std::string_view) { TaskGuide::Instance().SetGmAuto(); });
  console.RegCmdFunc("story", "force story",
                     [](std::string_view id) { Story::Instance().TriggerStoryById(id); });
  console.RegCmdFunc("autochat", "autochat", [] { RobertChat::Instance().ChatNow(); });
  console.RegCmdFunc("guide", "force guide", [](std::string_view id) {
    // Text that does not parse as a number becomes id 0.
    FunctionGuide::Instance().TriggerGuideById(ParseInt(id).value_or(0));
  });
  console.RegCmdFunc("funopen", "force funopen", [](std::string_view name) {
    // The close comes first, so that opening is the last word even on a function that is open
    // already.
    FunOpen::Instance().ForceCloseFunByName(name);
    FunOpen::Instance().ForceOpenFunByName(name);
  });
  console.RegCmdFunc("funclose", "force funclose",
                     [](std::string_view name) { FunOpen::Instance().ForceCloseFunByName(name); });
}

}  // namespace corvanth
