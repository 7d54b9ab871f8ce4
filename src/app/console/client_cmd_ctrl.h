#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/console/develop_mode.h"
#include "app/console/exit_dialog.h"
#include "app/console/memory_watchdog.h"
#include "base/call_profiler.h"
#include "framework/base_controller.h"

namespace corvanth {

class ClientCmdView;
class RemoteConsole;

// The developer console, with the client's other housekeeping: the memory watchdog, the leak
// checks, the profiler
// and the back key's exit dialog.
class ClientCmdCtrl : public BaseController, public Singleton<ClientCmdCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ClientCmdCtrl] Attempt to create singleton twice!";

  using Handler = Listener<std::string_view>;

  ClientCmdCtrl();
  ~ClientCmdCtrl() override;

  // A line typed behind "/cmd" in the chat box. The words after the first are run together.
  void Cmd(std::string_view line);
  // False when there is no such command.
  bool Run(std::string_view name, std::string_view argument);
  // The handler gets everything after the command's name, or takes no argument.
  void RegCmdFunc(std::string name, std::string help, Handler handler);
  // A command that only a typed line reaches: the remote console neither runs nor lists it.
  void RegLineCmd(std::string name, Handler handler);
  std::string HelpText() const;

  // What commands have to say goes to the terminal, and to whoever is on the remote console.
  template <typename... Args>
  static void Print(std::string_view pattern, const Args&... args) {
    Instance().printed.Emit(Format(pattern, args...));
  }
  Signal<std::string> printed;

  bool IsMemoryLack() const { return watchdog_.IsMemoryLack(); }
  // The port the remote console listens on (the system's choice when the settings ask for 0),
  // or 0 when it is not open.
  int RemoteConsolePort() const;

 private:
  struct Command {
    std::string help;
    Handler handler;
    bool typed_only = false;
  };

  void InitConsoleCmd();

  CallProfiler profiler_;
  DevelopMode develop_mode_;
  MemoryWatchdog watchdog_;
  ExitDialog exit_dialog_;
  std::map<std::string, Command, std::less<>> cmd_func_list_;
  std::unique_ptr<ClientCmdView> view_;
  std::unique_ptr<RemoteConsole> remote_;
};

}  // namespace corvanth
