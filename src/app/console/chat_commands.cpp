/*
 * Registers two console commands that write system messages to the chat. "addchat on" starts a
 * timer that adds test lines, "off" stops it and "rumour" adds a single line full of links;
 * "audit" shows a flag. The timer's token is held by the handler itself, so it carries over from
 * one call to the next.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "base/random.h"
#include "base/timers.h"
#include "features/social/chat/chat_api.h"
#include "framework/global_config.h"
#include "framework/values/vo_store.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr double kGeneratorSeconds = 0.1;

void AddTestLine() {
  std::string text =
      "A system message:  padded out to length ---------------------------------------!";
  if (SharedRandom::Instance().Int(1, 2) == 2) {
    text += "  and a little more -----------------------------------------!";
  }
  chat::AddSystemMsg(std::move(text));
}

// A line with as many links as a real rumour ever has.
void AddRumour() {
  constexpr int kItemId = 26196;
  constexpr int kItemLinks = 6;
  const RoleVo& role = VoStore::MainRole();
  // The name is escaped because it is spliced into markup, where its own characters could be read
  // as part of the link.
  std::string text = Format("{r;%d;%s;0} has dug up ", role.role_id, EscapeMarkup(role.role_name));
  for (int link = 0; link < kItemLinks; ++link) text += Format("{i;%d}x1 ", kItemId);
  chat::AddSystemMsg(text + Format("%d", SharedRandom::Instance().Int(1, 1000)));
}

}  // namespace

void AddChatCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("addchat", "add chat msg [count]",
                     [chat_timer = std::make_shared<Token>()](std::string_view state) {
                       if (state == "rumour") AddRumour();
                       if (state == "off") chat_timer->Reset();
                       // Also ends the call for "rumour" and "off". A second "on" stops here too,
                       // so that one timer runs at a time.
                       if (state != "on" || chat_timer->Active()) return;
                       *chat_timer = GlobalTimerQuest::AddRunQuest(AddTestLine, kGeneratorSeconds);
                     });
  console.RegCmdFunc("audit", "show audit flag", [] {
    chat::AddSystemMsg(Format("Audit flag:%s", IS_AUDIT_VERSION() ? "true" : "false"));
  });
}

}  // namespace corvanth
