/*
 * Asks a web endpoint whether a channel session is genuine and hands the confirmed user, or
 * nothing, to one callback. Verify stores the inputs, Send builds a signed request from them, and
 * OnReply either sends the next try or finishes. The name and session stay in members because each
 * try reads them again.
 */
#include "features/login/login_verifier.h"

#include "base/maths.h"
#include "base/text.h"
#include "features/login/main_prober.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "platform/device_bridge.h"
#include "platform/url.h"

namespace corvanth {
namespace {

constexpr int kMaxTries = 4;
constexpr int kChannelIdLength = 3;

const std::string& AddressForTry(int try_number) {
  const auto& params = GLOBAL_CONFIG().param_list;
  // Tries 1 and 3 go to verify_url, 2 and 4 to verify_url2; without a second address all four use
  // the first.
  return try_number % 2 == 0 && !params.verify_url2.empty() ? params.verify_url2
                                                            : params.verify_url;
}

}  // namespace

std::optional<VerifiedUser> VerifiedUser::FromReply(const HttpReply& reply) {
  const std::optional<Json> json = ReplyJson(reply);
  // A missing ret, a refusal or a `user` that is not an object all end here, before any field is
  // read.
  if (!json || RetOf(*json) != 0 || !(*json)["user"].IsObject()) return std::nullopt;
  const Json& user = (*json)["user"];
  return VerifiedUser{.uid = user["uid"].AsString(),
                      .account = user["account"].AsString(),
                      .account_type = ClampToInt(user["account_type"].AsInteger()),
                      .fcm_flag = ClampToInt(user["fcm_flag"].AsInteger()),
                      .login_time = user["login_time"].AsInteger(),
                      .login_sign = Secret(user["login_sign"].AsString())};
}

void LoginVerifier::Verify(std::string plat_name, Secret session_id, Done done) {
  plat_name_ = std::move(plat_name);
  session_id_ = std::move(session_id);
  done_ = std::move(done);
  Send(1);
}

void LoginVerifier::Send(int try_number) {
  // "kvb_77" is sent as spid "kvb" and uid "77"; the underscore goes in neither.
  const std::string_view spid = FirstCharacters(plat_name_, kChannelIdLength);
  const std::string uid = MainProber::UserIdOf(plat_name_);
  const std::string& sid = session_id_.Reveal();
  // Taken anew for each try, so the signature made below covers the time that this request
  // carries.
  const int64_t time = FloorToInt64(GLOBAL_CONFIG().EstimatedServerTime());
  const std::string url = WithQuery(AddressForTry(try_number),
                                    {{"spid", spid},
                                     {"uid", uid},
                                     {"sid", sid},
                                     {"time", time},
                                     {"sign", Signature({spid, uid, sid, time}, LOGIN_VERIFY_KEY)},
                                     {"device", DeviceBridge::Instance().UniqueId()}});
  request_ = HttpClient::Get(
      url, [this, try_number](const HttpReply& reply) { OnReply(reply, try_number); });
}

void LoginVerifier::OnReply(const HttpReply& reply, int try_number) {
  // An answer with a body, even a refusal or broken JSON, is not silence and ends the tries.
  const bool silent = !reply || reply->empty();
  if (silent && try_number < kMaxTries) return Send(try_number + 1);
  std::optional<VerifiedUser> user = VerifiedUser::FromReply(reply);
  // A good reply about another account must not let this one in.
  if (user && user->account != plat_name_) user.reset();
  // Empties done_ before the call, so a callback that starts a new Verify does not have its own
  // callback wiped afterwards.
  std::exchange(done_, nullptr)(user);
}

}  // namespace corvanth
