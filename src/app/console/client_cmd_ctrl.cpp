/*
 * Keeps the table of console commands and routes lines to their handlers. Construction builds the
 * view, fills the table group by group and only then opens the remote console, if a port is set.
 * Cmd serves lines from the chat event and Run serves callers that have a name and an argument;
 * both look in the same table, but Run passes over typed-only commands.
 */
#include "app/console/client_cmd_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "app/console/client_cmd_view.h"
#include "app/console/console_commands.h"
#include "app/console/remote_console.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/social/chat/chat_seams.h"
#include "framework/global_config.h"
#include "platform/device_bridge.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

// How the console lists its commands: these first, in this order, and the rest after them.
constexpr std::string_view kListingOrder[] = {
    "open",     "disconnect", "mainrole", "shownpc",   "/gm",     "pos",      "effect",
    "gmlist",   "nodecount",  "refcount", "acce",      "logkey",  "gc",       "zoome",
    "wifi",     "mem",        "stop",     "rolecount", "guide",   "funopen",  "funclose",
    "addchat",  "gmauto",     "actedit",  "fly",       "camera",  "audit",    "test",
    "closeact", "nuqi",       "story",    "hotupdate", "require", "autochat", "callprofiler"};

// A name outside the list gets the list's length, one past the last rank: "open" ranks 0,
// "callprofiler" 34 and "daily" 35.
size_t ListingRank(std::string_view name) {
  const auto* found = std::ranges::find(kListingOrder, name);
  return static_cast<size_t>(found - std::begin(kListingOrder));
}

}  // namespace

ClientCmdCtrl::ClientCmdCtrl()
    : watchdog_(DeviceBridge::Instance().TotalMemoryBytes()),
      view_(std::make_unique<ClientCmdView>()) {
  InitConsoleCmd();
  scope_ += Bind(ChatEventType::CONSOLE_LINE, [this](const std::string& line) { Cmd(line); });
  scope_ += Tour::Add(*view_);
  scope_ += StageSeams::Instance().is_memory_lack.Provide([this] { return IsMemoryLack(); });
  scope_ += printed.Connect([](const std::string& line) { std::puts(line.c_str()); });
  if (const std::optional<int> port = GLOBAL_CONFIG().settings.remote_console_port) {
    remote_ = RemoteConsole::Open(*this, *port);
  }
}

// Defaulted here, where ClientCmdView and RemoteConsole are complete types; the header only
// declares them, and unique_ptr needs the full type to delete its object.
ClientCmdCtrl::~ClientCmdCtrl() = default;

int ClientCmdCtrl::RemoteConsolePort() const { return remote_ ? remote_->Port() : 0; }

void ClientCmdCtrl::InitConsoleCmd() {
  RegCmdFunc("open", "open cmd view", [this] { view_->Open(); });
  AddChatCommands(*this);
  AddGuidanceCommands(*this);
  AddInspectionCommands(*this);
  AddDailyCommands(*this);
  AddMemoryCommands(*this);
  AddParticleCommands(*this);
  AddRidingCommands(*this);
  AddServerCommands(*this);
  AddWorldCommands(*this);
}

// Typed-only commands are found too, as typed_only is not tested. An unknown name is dropped
// without a message.
void ClientCmdCtrl::Cmd(std::string_view line) {
  const std::vector<std::string> words = Split(Trim(line), " ");
  if (words.empty()) return;
  if (const Command* command = Find(cmd_func_list_, words.front())) {
    command->handler(Join(std::span(words).subspan(1), ""));
  }
}

// True means that the handler was called, not that its work succeeded. The argument is handed over
// with its spaces, unlike in Cmd.
bool ClientCmdCtrl::Run(std::string_view name, std::string_view argument) {
  const Command* command = Find(cmd_func_list_, name);
  if (!command || command->typed_only) return false;
  command->handler(argument);
  return true;
}

// A name registered twice keeps its last handler and help.
void ClientCmdCtrl::RegCmdFunc(std::string name, std::string help, Handler handler) {
  cmd_func_list_.insert_or_assign(std::move(name), Command{std::move(help), std::move(handler)});
}

void ClientCmdCtrl::RegLineCmd(std::string name, Handler handler) {
  cmd_func_list_.insert_or_assign(std::move(name), Command{{}, std::move(handler), true});
}

std::string ClientCmdCtrl::HelpText() const {
  // Pointers into the map avoid copying the handlers; they hold because nothing changes the map in
  // here.
  std::vector<const std::pair<const std::string, Command>*> listed;
  for (const auto& entry : cmd_func_list_) {
    if (!entry.second.typed_only) listed.push_back(&entry);
  }
  // The map keeps the others in the order of their names.
  std::ranges::stable_sort(listed, {}, [](const auto* entry) { return ListingRank(entry->first); });
  std::string text;
  // Names are padded to 14 columns: "gc" is followed by twelve spaces before the underscores.
  for (const auto* entry : listed) text += Format("%-14s__%s\n", entry->first, entry->second.help);
  return text;
}

REGISTER_CONTROLLER(ClientCmdCtrl);

}  // namespace corvanth
