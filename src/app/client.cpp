/*
 * Joins the services into one client that is run a frame at a time. Client owns what lasts as long
 * as itself, while the nested Game owns what a restart replaces and moves on from the boot stage
 * to the controllers. RunFrame takes input and platform replies before it advances time, updates
 * and renders.
 */
#include "app/client.h"

#include <optional>

#include "app/modules_controller.h"
#include "engine/input/input.h"
#include "features/common/common_services.h"
#include "features/hud/hud.h"
#include "features/login/boot_stage.h"
#include "framework/framework_services.h"
#include "player/player_services.h"
#include "ui/controls/alert.h"
#include "ui/ui_services.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

// The desktop has no dialogs of its own, so the game's stand in.
Token AskForDevice(const DeviceAlert& alert) {
  // Both buttons keep their own copy of the callback, since the answer comes after this call has
  // returned. The dialog cannot be closed otherwise, so the player has to choose one of them.
  return Alert::Ask({.text = alert.message,
                     .on_ok = [answer = alert.on_answer] { answer(true); },
                     .on_cancel = [answer = alert.on_answer] { answer(false); },
                     .title = alert.title,
                     .ok_text = alert.positive,
                     .cancel_text = alert.negative,
                     .is_closable = false,
                     .zodaer = COMMON_CONSTS::ZORDER_ENDGAME});
}

}  // namespace

// All that a soft restart throws away and makes again.
class Client::Game {
 public:
  explicit Game(const ClientOptions& options) : framework_(options.settings) {
    scope_ += DeviceBridge::Instance().OpenAlertDialog.Provide(
        [this](const DeviceAlert& alert) { device_alert_ = AskForDevice(alert); });
    if (options.signs_in) {
      boot_.emplace();
    } else {
      // With no boot stage, StartLoginOnceBooted finds boot_ empty and leaves these modules alone.
      modules_.emplace(ControllerTable(), false);
    }
  }

  // The controllers read GLOBAL_CONFIG, so they come once the boot stage has completed it.
  void StartLoginOnceBooted() {
    // Asked on every frame. Once boot_ is reset this returns at once, so the controllers are made
    // a single time.
    if (!boot_ || !boot_->IsDone()) return;
    boot_.reset();
    modules_.emplace();
  }

 private:
  // Destroyed from the bottom up: scope_ goes before device_alert_, which its handler writes to,
  // and the controllers go before the services declared above them.
  FrameworkServices framework_;
  UiServices ui_;
  PlayerServices player_;
  CommonServices common_;
  Hud hud_;
  std::optional<BootStage> boot_;
  std::optional<ModulesController> modules_;
  Token device_alert_;
  Scope scope_;
};

Client::Client(ClientOptions options)
    : options_(std::move(options)),
      base_(options_.base),
      engine_(options_.engine),
      platform_(options_.platform) {
  scope_ += Input::Instance().QuitRequested().Connect(NativeBridge::endGame);
  scope_ += DeviceBridge::Instance().CopyToClipboard.Provide(
      [](std::string_view text) { return Input::Instance().SetClipboardText(std::string(text)); });
  // Comes last, as the game is built on the services and connections above.
  StartGame();
}

// Runs before any member is destroyed, so the game and the engine still exist here.
Client::~Client() { engine_.EndFrame(); }

Result<> Client::OpenWindow() { return engine_.OpenWindow("Corvanth"); }

void Client::RunFrame(double seconds) {
  engine_.PollInput();
  // Headless, the frame waits for replies rather than taking them whenever they happen to arrive,
  // which would make runs differ.
  if (!engine_.HasWindow()) platform_.WaitForReplies();
  platform_.Poll();
  game_->StartLoginOnceBooted();
  base_.Advance(seconds);
  engine_.Update(seconds);
  engine_.Render();
  engine_.EndFrame();
  // Left to the end, so that the old game is not destroyed in the middle of its own update.
  if (RestartRequest::Instance().Take()) StartGame();
}

bool Client::HasEnded() const { return NativeBridge::IsGameEnded(); }

void Client::StartGame() {
  // Reset first, because assigning alone would build the new game while the old one still lived.
  // On the first call there is nothing to reset.
  game_.reset();
  engine_.EndFrame();
  game_ = std::make_unique<Game>(options_);
}

}  // namespace corvanth
