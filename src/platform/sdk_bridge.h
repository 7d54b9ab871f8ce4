#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/sound/voice_recorder.h"

namespace corvanth {

// The publishing channel's SDK. Records cross it as JSON texts, and it answers in a later frame.
class SdkBridge : public Singleton<SdkBridge> {
 public:
  using Callback = std::function<void(const std::string& answer)>;

  // The named callback through which the SDK reports every logout, asked for or not.
  static constexpr std::string_view kLogoutCallback = "call_agent_logout";
  // The voice recorder's named calls. The first answers "false" when it cannot start; the second
  // answers the recorded file's path, or nothing.
  static constexpr std::string_view kStartRecordCall = "call_start_media_record";
  static constexpr std::string_view kStopRecordCall = "call_stop_media_record";
  // Makes the downloaded voice file at a path playable, or answers "false".
  static constexpr std::string_view kConvertVoiceCall = "call_amr_to_wave";
  // The named callback through which the SDK reports the end of a payment: the pay endpoint's
  // answer, or nothing when the payment did not go through.
  static constexpr std::string_view kPayResultCallback = "call_pay_result";

  virtual ~SdkBridge() = default;

  virtual Token Login(Callback done) = 0;
  virtual void Logout() = 0;
  // Answers "true" when the SDK has itself asked the player and the game should end.
  virtual Token Exit(Callback done) = 0;
  virtual void ShowFloatButton() = 0;
  virtual void Pay(const std::string& order) = 0;
  // A named call; the answer is empty when it has none.
  virtual std::string Call(std::string_view name, const std::string& argument = "") = 0;

  Token RegisterCallback(std::string_view name, Callback callback);
  // The SDK's way into the game. False when nobody listens to that name.
  bool InvokeCallback(std::string_view name, const std::string& argument = "");

 private:
  Registry<std::string, Callback> callbacks_{"callbacks"};
};

// Stands in where no channel's SDK exists. It signs in one local user, whom only the practice
// server accepts, and shows no notifications. It takes no money: it posts the order it is handed
// (`{"pay_url": ..., "order": {...}}`) to the operator's pay endpoint, as a channel's own server
// would once the player had paid, and reports the endpoint's answer.
class DesktopSdk : public SdkBridge {
 public:
  Token Login(Callback done) override;
  void Logout() override;
  Token Exit(Callback done) override;
  void ShowFloatButton() override { Call("show_float_button", ""); }
  void Pay(const std::string& order) override;
  std::string Call(std::string_view name, const std::string& argument) override;

  // Everything that a real SDK would have been handed: the call's name and its argument.
  Signal<std::string, std::string> on_call;

 private:
  std::string StartRecording();
  std::string StopRecording();

  Token logout_report_;
  Scope payments_;
  VoiceRecorder recorder_;
  bool told_cannot_record_ = false;  // A machine without a microphone says so once, not per try.
};

}  // namespace corvanth
