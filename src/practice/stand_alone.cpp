/*
 * Runs the server as a process: it reads the options, starts a Server, writes the settings file
 * for clients, then keeps the game clock level with the system clock until SIGINT or SIGTERM
 * arrives.
 */
#include "practice/stand_alone.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "base/files.h"
#include "practice/server.h"

namespace corvanth::practice {
namespace {

constexpr timespec kPollInterval{.tv_nsec = 10'000'000};
constexpr int kSettingsIndent = 2;

double UnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Threads started afterwards inherit the block, which leaves the signals to the serving loop.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A blocked signal stays pending until sigtimedwait takes it. Unblocked, its default action
  // would end the process without the Server's destructor and its last save.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

Result<> Serve(const ServerOptions& options, const std::string& settings_file) {
  const sigset_t stop_signals = BlockStopSignals();
  const Result<std::unique_ptr<Server>> started = Server::Start(options);
  if (!started) return started.GetError();
  Server& server = **started;
  const std::string settings = ToJson(server.Settings()).Dump(kSettingsIndent);
  // Written only after the start, because a port given as 0 is not known until its listener is
  // open.
  if (Result<> written = WriteFileAtomically(settings_file, settings); !written) return written;
  std::printf("The practice server is up. Join it with: ./play --settings %s\n",
              settings_file.c_str());
  // Output to a pipe is buffered in full, so without the flush a waiting script would not see the
  // line.
  std::fflush(stdout);
  // Waits up to 10 ms. A signal's number ends the loop; -1, as on a timeout, runs another step.
  while (sigtimedwait(&stop_signals, nullptr, &kPollInterval) < 0) {
    // A slow step is caught up: Now() at 100.0 and the clock at 100.25 give 0.25. If the system
    // clock is set back, steps are 0 until it passes Now() again.
    server.Advance(std::max(0.0, UnixTime() - server.Now()));
  }
  return {};
}

}  // namespace

int RunStandAlone(int argc, char** argv) {
  ServerOptions options{.start_unix_time = UnixTime()};
  std::string save_file = "practice_save.json";
  std::string settings_file = "practice_settings.json";
  CLI::App app("Corvanth's practice server. It listens on loopback only.");
  app.add_option("--save", save_file, "The file that keeps accounts and roles");
  app.add_option("--write-settings", settings_file, "Where to write the settings for clients");
  app.add_option("--seed", options.seed, "The seed of its random numbers");
  app.add_option("--login-port", options.login_port, "Default: a free port");
  app.add_option("--game-port", options.game_port, "Default: a free port");
  app.add_option("--http-port", options.http_port, "Default: a free port");
  app.add_flag("--public-test", options.public_test,
               "Refuse the GM commands and the stand-in channel's free top-ups");
  app.add_option("--merged-days-ago", options.merged_days_ago,
                 "Start as a realm merged with others that many days ago (0: now)")
      ->check(CLI::NonNegativeNumber);
  // Returns from this function on --help or a bad option, before anything is started.
  CLI11_PARSE(app, argc, argv);
  options.save_file = save_file;

  const Result<> served = Serve(options, std::filesystem::absolute(settings_file).string());
  if (!served) std::fprintf(stderr, "%s\n", served.Message().c_str());
  return served ? 0 : 1;
}

}  // namespace corvanth::practice
