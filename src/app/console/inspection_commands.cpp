/*
 * Registers console commands that inspect and tweak the running client: frame figures, filtered
 * debug output, the call profiler, content reloading and a few device calls. Handlers without
 * state are plain functions. The frame readout and the log filter must outlive the registering
 * function, so they are shared pointers held by the lambdas that use them.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "app/console/readout.h"
#include "app/console/seam_ledger.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/actions/edited_actions.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/util/fps_sample_util.h"
#include "platform/native_bridge.h"
#include "ui/layout/layout_tables.h"
#include "ui/render_unit.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

std::string FrameStatistics() {
  const RenderStats& stats = Stage::Instance().Stats();
  return Format("%.0f fps\n%d draw calls\n%d quads", FpsSampleUtil::Instance().GetFps(),
                stats.draw_calls, stats.quads);
}

// Whatever is opened from now on is read from the files again.
void ReloadContent() {
  // The tables, language, theme and layouts are read again before the unused resources are
  // dropped.
  ConfigManager::Instance().ReloadAll();
  Language::Instance().Reload();
  Theme::Instance().Reload();
  LayoutTables::Instance().Reload();
  ResourceMgr::Instance().clearUnused();
}

// Tries an edited action sequence on the HUD's role icon.
void OnActionEditCmd(std::string_view name) {
  // The lookup can come back empty, and so can the icon. Both results are printed before the test
  // below, so the console tells which half was missing when nothing moves.
  const std::optional<Action> action = EditedActions::GetAction(name, {0, 0, 400, 200});
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Role);
  ClientCmdCtrl::Print("Animation edit test: %s %s %s", name, icon ? "icon" : "no icon",
                       action ? "action" : "no action");
  if (icon && action) icon->RunAction(*action);
}

void OnProfilerCmd(std::string_view argument) {
  CallProfiler& profiler = CallProfiler::Instance();
  if (argument == "on") profiler.Start();
  // "off" and "step" act alike here: both stop the profiler. Saving is a word of its own and does
  // not stop a running one.
  if (argument == "off" || argument == "step") profiler.Stop();
  if (argument == "save") {
    const Result<> saved = WriteFileAtomically("profiler.csv", profiler.Report());
    ClientCmdCtrl::Print("%s", saved ? "Saved" : saved.Message());
  }
}

// "logkey KEY": debug lines that hold the key are printed.
class DebugLogKey {
 public:
  // The old sink goes first, so one key at most is watched at a time, and an empty key switches
  // the output off.
  void Set(std::string_view key) {
    sink_.Reset();
    if (key.empty()) return;
    // The lambda owns a copy of the key, since the sink is called long after the argument's text
    // may be gone.
    sink_ = AddLogSink([wanted = std::string(key)](LogLevel level, std::string_view line) {
      // A line whose level compares above kInfo is passed over even when it holds the key.
      if (level <= LogLevel::kInfo && line.find(wanted) != std::string_view::npos) {
        std::puts(std::string(line).c_str());
      }
    });
  }

 private:
  // Holds the sink's registration; resetting it ends the printing.
  Token sink_;
};

}  // namespace

void AddInspectionCommands(ClientCmdCtrl& console) {
  const auto frame_info = std::make_shared<Readout>("frame_info", Vec2{0, 0}, FrameStatistics);
  const auto g_deubg_log_key = std::make_shared<DebugLogKey>();
  // The lambda's copy of the pointer keeps the readout alive for as long as the command stays
  // registered. A word other than "on" switches it off.
  console.RegLineCmd("fps",
                     [frame_info](std::string_view state) { frame_info->SetOn(state == "on"); });
  console.RegCmdFunc("logkey", "debug log key [key]",
                     [g_deubg_log_key](std::string_view key) { g_deubg_log_key->Set(key); });
  console.RegCmdFunc("acce", "Accelerometer [on/off]", [](std::string_view state) {
    HandleRenderUnit().SetAccelerometerEnabled(state == "on");
  });
  console.RegCmdFunc("wifi", "wifi state", [] {
    ClientCmdCtrl::Print("wifi is %s", NativeBridge::isWifiOpen() ? "open" : "close");
  });
  console.RegCmdFunc("actedit", "actedit", OnActionEditCmd);
  console.RegCmdFunc("zoome", "zoome", [] {});
  console.RegCmdFunc("stop", "stop game", NativeBridge::endGame);
  // "hotupdate" and "require" share one handler, so a change to it shows in both.
  console.RegCmdFunc("hotupdate", "hotupdate", ReloadContent);
  console.RegCmdFunc("require", "require", ReloadContent);
  console.RegCmdFunc("callprofiler", "[on/off]", OnProfilerCmd);
  console.RegCmdFunc("seams", "the seams, registries and events that nothing answers yet",
                     [] { ClientCmdCtrl::Print("%s", SeamLedger()); });
}

}  // namespace corvanth
