/*
 * Runs the client and its practice server in one process and times the client's part of each
 * frame. The server starts first, since the client's settings come from it. Enter signs in through
 * a script driver, and SlowestFrame hands a driver to the caller's script and keeps the worst
 * frame it causes.
 */
#include "rig.h"

#include <chrono>
#include <thread>

#include "app/client.h"
#include "app/script/enter_step.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "practice/server.h"

namespace corvanth::bench {
namespace {

constexpr int kUsualMaxTextureSize = 8192;  // Of a modest desktop graphics card.

}  // namespace

Rig::Rig() : draw([] { Stage::Instance().BuildFrame(); }) {
  auto started = practice::Server::Start();
  if (!started) Abandon(started.Message());
  server_ = std::move(*started);
  ClientOptions options{.settings = server_->Settings()};
  options.platform.save_folder = save_.Path();
  client_ = std::make_unique<Client>(std::move(options));
  ResourceMgr::Instance().Loads().StartWorkers();
  Stage::Instance().SetMaxTextureSize(kUsualMaxTextureSize);
}

// Defaulted here because the header only declares Client and Server, and deleting them needs their
// full types. The client goes first, then the server, then the save folder.
Rig::~Rig() = default;

void Rig::Enter() {
  constexpr double kSettleSeconds = 5;
  Driver driver([this](double) {
    Frame();
    // Ends each step with nothing left to paint, so no painting from the sign-in runs on into
    // frames measured later.
    FinishPainting();
  });
  if (const Result<> entered = corvanth::Enter(driver, "veteran"); !entered) {
    Abandon(entered.Message());
  }
  driver.Wait(kSettleSeconds);
}

double Rig::Frame() {
  server_->Advance(Driver::kFrameSeconds);
  return Timed([this] {
    client_->RunFrame(Driver::kFrameSeconds);
    draw();
  });
}

double Rig::SlowestFrame(const std::function<void(Driver&)>& play) {
  double slowest = 0;
  double last_frame_end = ThreadMilliseconds();
  Driver driver([&](double seconds) {
    // The deadline is set before the work, so the frame's own time comes off the sleep: a step of
    // 16 ms with 5 ms of work sleeps for 11.
    const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // What `play` does between frames stands for input, which is a part of the frame.
    const double input = ThreadMilliseconds() - last_frame_end;
    slowest = std::max(slowest, input + Frame());
    std::this_thread::sleep_until(next);
    last_frame_end = ThreadMilliseconds();
  });
  play(driver);
  return slowest;
}

void Rig::FinishPainting() { ResourceMgr::Instance().Loads().Finish(); }

}  // namespace corvanth::bench
