#include <chrono>
#include <cstdio>
#include <thread>

#include "app/client.h"
#include "app/command_line.h"
#include "app/script/script_runner.h"
#include "base/files.h"
#include "base/log.h"
#include "features/login/boot_stage.h"
#include "platform/native_bridge.h"
#include "practice/server.h"

namespace corvanth {
namespace {

using FrameFunction = std::function<void(double seconds)>;

// Where the display does not pace the frames, they are held to this length.
constexpr double kShortestFrame = 1.0 / 240;
// How long a game waits for the server that holds its save folder to say where it listens.
constexpr double kJoinWait = 5;
constexpr double kJoinPollInterval = 0.05;
// A headless run whose folder is thrown away at its end plays far faster than the clock, and a
// save of the practice server every game second was most of its work. It saves now and then, and
// as it stops, so that every record is still written.
constexpr double kScratchSaveInterval = 60;

double UnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

ClientOptions OptionsFrom(const CommandLine& line) {
  ClientOptions options;
  auto& roots = options.base.content_roots;
  roots.insert(roots.begin(), line.content_folders.begin(), line.content_folders.end());
  if (!line.headless) {
    options.base.start_unix_time = UnixTime();
    options.base.seed = static_cast<uint64_t>(UnixTime());
  }
  if (line.seed != 0) options.base.seed = line.seed;
  options.engine.screen_width = line.width;
  options.platform.save_folder = line.save_folder;
  return options;
}

std::filesystem::path PracticeSaveFile(const ClientOptions& client) {
  std::filesystem::path folder = client.platform.save_folder;
  if (folder.empty()) folder = PlatformServices::DefaultSaveFolder();
  return folder / "practice_save.json";
}

Result<std::unique_ptr<practice::Server>> StartPracticeServer(const ClientOptions& client,
                                                              const CommandLine& line,
                                                              bool keeps_nothing) {
  practice::ServerOptions options{.save_file = PracticeSaveFile(client),
                                  .content_roots = client.base.content_roots,
                                  .seed = client.base.seed,
                                  .start_unix_time = client.base.start_unix_time,
                                  .merged_days_ago = line.merged_days_ago};
  if (keeps_nothing) options.save_interval = kScratchSaveInterval;
  return practice::Server::Start(options);
}

// The settings of the server that another game runs on the same save folder, so that a second
// window plays there and both keep what they do.
Result<ClientSettings> JoinPracticeServer(const ClientOptions& client) {
  const std::filesystem::path save_file = PracticeSaveFile(client);
  Result<ClientSettings> settings = Fail("the server that holds it never said where it listens");
  for (double waited = 0; waited < kJoinWait; waited += kJoinPollInterval) {
    const std::optional<std::string> published = practice::SaveLock::Published(save_file);
    if (!published) return Fail("no server holds it");
    if (!published->empty()) settings = ParseRecord<ClientSettings>(*published);
    if (settings && CheckSettings(*settings)) break;
    Sleep(kJoinPollInterval);
  }
  return settings;
}

void PlayInRealTime(const Client& client, const FrameFunction& run_frame) {
  double last = XCommon::getHighPrecisionTime();
  while (!client.HasEnded()) {
    Sleep(kShortestFrame - (XCommon::getHighPrecisionTime() - last));
    const double now = XCommon::getHighPrecisionTime();
    run_frame(now - std::exchange(last, now));
  }
}

Result<> PlayScript(const std::string& file, const FrameFunction& run_frame, bool in_real_time) {
  const Result<std::string> script = ReadFile(file);
  if (!script) return script.GetError();
  Driver driver([&](double seconds) {
    const double start = XCommon::getHighPrecisionTime();
    run_frame(seconds);
    if (in_real_time) Sleep(seconds - (XCommon::getHighPrecisionTime() - start));
  });
  const Result<> played = RunScript(driver, *script);
  return played ? played : Fail("%s: %s", file, played.Message());
}

Result<> Play(const CommandLine& line) {
  ClientOptions options = OptionsFrom(line);
  std::optional<TemporaryFolder> scratch;
  if (line.headless && line.save_folder.empty()) {
    options.platform.save_folder = scratch.emplace().Path();
  }

  std::unique_ptr<practice::Server> server;
  if (line.settings_file.empty()) {
    auto started = StartPracticeServer(options, line, scratch.has_value());
    if (started) {
      server = std::move(*started);
      options.settings = server->Settings();
    } else if (Result<ClientSettings> joined = JoinPracticeServer(options)) {
      Log("[Practice] %s; this game joins that server", started.Message());
      options.settings = std::move(*joined);
    } else {
      return Fail("%s, and cannot join it: %s", started.Message(), joined.Message());
    }
  } else {
    const Result<ClientSettings> settings = ClientSettings::Load(line.settings_file);
    if (!settings) return settings.GetError();
    if (const Result<> checked = CheckSettings(*settings); !checked) {
      return Fail("%s: %s", line.settings_file, checked.Message());
    }
    options.settings = *settings;
  }

  Client client(options);
  if (!line.headless) {
    if (Result<> opened = client.OpenWindow(); !opened) return opened;
  }
  const FrameFunction run_frame = [&](double seconds) {
    if (server) server->Advance(seconds);
    client.RunFrame(seconds);
  };
  if (line.script_file.empty()) {
    PlayInRealTime(client, run_frame);
    return {};
  }
  // A server in another process keeps real time, so the script must too.
  return PlayScript(line.script_file, run_frame, !line.headless || !server);
}

}  // namespace
}  // namespace corvanth

int main(int argc, char** argv) {
  using namespace corvanth;
  const std::variant<CommandLine, int> parsed = CommandLine::Parse(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const auto& line = std::get<CommandLine>(parsed);
  if (line.verbose) SetLogThreshold(LogLevel::kDebug);

  const Result<> played = Play(line);
  if (!played) std::fprintf(stderr, "%s\n", played.Message().c_str());
  return played ? 0 : 1;
}
