/*
 * Connects the game with a publishing channel's SDK and plays that SDK's part on the desktop.
 * Login and Exit answer through the callback they are given, while logouts and payment results
 * arrive by name, through InvokeCallback, at whoever registered for them. The desktop form puts
 * its own answers off with zero-delay timers, so game code sees the same late answers as with a
 * real channel.
 */
#include "platform/sdk_bridge.h"

#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/timers.h"
#include "engine/sound/wave.h"
#include "platform/device_bridge.h"
#include "platform/digests.h"
#include "platform/http_client.h"

namespace corvanth {
namespace {

constexpr size_t kUserIdLength = 8;
constexpr int kTokenBytes = 16;

// The delay of 0 still lets the caller return and store its token before the answer comes.
Token AnswerNextFrame(SdkBridge::Callback done, std::string answer) {
  return GlobalTimerQuest::AddDelayTimer(
      [done = std::move(done), answer = std::move(answer)] { done(answer); }, 0);
}

// The desktop's voice files are plain samples whatever their names say. A stranger wrote this one,
// so nothing else may reach the mixer's decoders.
bool IsPlayableVoice(const std::string& file) {
  // A file that cannot be read counts as unplayable, like one of the wrong format.
  const Result<std::string> bytes = ReadFile(file);
  return bytes && IsOwnWave(*bytes);
}

}  // namespace

Token SdkBridge::RegisterCallback(std::string_view name, Callback callback) {
  return callbacks_.Register(std::string(name), std::move(callback));
}

// An unregistered name is no error here: the argument is dropped and the caller learns of it from
// the false.
bool SdkBridge::InvokeCallback(std::string_view name, const std::string& argument) {
  const Callback* registered = callbacks_.Find(name);
  if (!registered) return false;
  const Callback callback = *registered;  // It may end its own registration.
  callback(argument);
  return true;
}

Token DesktopSdk::Login(Callback done) {
  // An id shorter than kUserIdLength is taken whole. The 16 random bytes below become a token of
  // 32 hex digits.
  const std::string user = DeviceBridge::Instance().UniqueId().substr(0, kUserIdLength);
  const std::string token = SecureRandomHex(kTokenBytes);
  // The keys of both adapter families.
  const Json result(Json::Object{{"UserID", user},
                                 {"UserName", "Desktop player"},
                                 {"Token", token},
                                 {"super_user_id", user},
                                 {"token", token}});
  return AnswerNextFrame(std::move(done), result.Dump());
}

void DesktopSdk::Logout() {
  // The timer's function uses this object, so its token is kept in a member, as Logout has none to
  // hand back.
  logout_report_ = GlobalTimerQuest::AddDelayTimer([this] { InvokeCallback(kLogoutCallback); }, 0);
}

// "false" leaves it to the game to ask the player, since the desktop shows no exit dialog of its
// own.
Token DesktopSdk::Exit(Callback done) { return AnswerNextFrame(std::move(done), "false"); }

// Each path ends in kPayResultCallback, in a later frame, so a caller waiting for the result is
// not left hanging by a malformed order. The argument is empty on failure.
void DesktopSdk::Pay(const std::string& order) {
  Call("pay", order);
  const Result<Json> record = Json::Parse(order);
  const std::string url = record ? (*record)["pay_url"].AsString() : "";
  // An order that does not parse leaves url empty, so the test stops there and the failed record
  // is not read.
  if (url.empty() || !(*record)["order"].IsObject()) {
    WarningLog("[DesktopSdk] an order without an endpoint or a body");
    payments_ +=
        AnswerNextFrame([this](const std::string&) { InvokeCallback(kPayResultCallback); }, "");
    return;
  }
  payments_ += HttpClient::Post(url, (*record)["order"].Dump(), [this](const HttpReply& reply) {
    InvokeCallback(kPayResultCallback, reply ? *reply : "");
  });
}

// Listeners hear of each call before it is handled, including names that have no answer here. The
// conversion call converts nothing: it only checks that the file is already a wave that can be
// played.
std::string DesktopSdk::Call(std::string_view name, const std::string& argument) {
  DebugLog("[DesktopSdk] %s", name);
  on_call.Emit(std::string(name), argument);
  if (name == kStartRecordCall) return StartRecording();
  if (name == kStopRecordCall) return StopRecording();
  if (name == kConvertVoiceCall) return IsPlayableVoice(argument) ? "true" : "false";
  return "";
}

std::string DesktopSdk::StartRecording() {
  const Result<> started = recorder_.Start();
  // The flag is touched only on a failure, because && stops early after a good start. The first
  // failure sets it and logs; later ones just answer "false".
  if (!started && !std::exchange(told_cannot_record_, true)) {
    WarningLog("[DesktopSdk] cannot record: %s", started.Message());
  }
  return started ? "true" : "false";
}

std::string DesktopSdk::StopRecording() {
  const std::string wave = recorder_.Stop();
  if (wave.empty()) return "";
  // The name is fixed, so each recording replaces the one before; a caller must be done with the
  // old file before it stops the next recording.
  const auto file = DeviceBridge::Instance().CacheFolder() / "recording.wav";
  const Result<> written = WriteFileAtomically(file, wave);
  if (!written) WarningLog("[DesktopSdk] cannot keep the recording: %s", written.Message());
  return written ? file.string() : "";
}

}  // namespace corvanth
