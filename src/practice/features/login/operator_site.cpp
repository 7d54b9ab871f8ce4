#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "platform/digests.h"
#include "platform/tcp.h"
#include "platform/url.h"
#include "practice/core/bounded_secrets.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/login/login.h"

namespace corvanth::practice {
namespace {

constexpr int kSignKeyBytes = 16;
constexpr int kRefused = -1;
// Nothing listens here.
constexpr int kDeadPort = 1;
constexpr int64_t kWeek = 7 * 86400;
constexpr int64_t kPause = 3 * 3600;
// The account types that verification answers.
constexpr int kOrdinaryAccount = 0;
constexpr int kTesterAccount = 1;
// What the channel's sign-in stand-in keeps: the latest sessions, and ids and tokens far longer
// than any channel's.
constexpr size_t kMostChannelSessions = 4096;
constexpr size_t kLongestChannelUser = 64;
constexpr size_t kLongestChannelToken = 256;
// The store-review gift's states, as its endpoint reports them.
constexpr int kNotReviewed = 0;
constexpr int kGiftTaken = 1;
constexpr int kGiftWaits = 2;
// The store-review gift itself, which the site hands to the role's bag with the claim.
constexpr int kReviewGiftItem = 32228;
// The super-VIP gift's states, as its query reports them.
constexpr int kSuperVipGiftOpen = 0;
constexpr int kSuperVipGiftFetched = 1;

// By role: the store-review gift's state.
struct StoreReviewGifts {
  static constexpr std::string_view kSaveName = "store_review_gifts";
  std::map<int64_t, int> by_role;
  FIELDS(by_role)
};

// The roles that have taken their super-VIP gift.
struct SuperVipGifts {
  static constexpr std::string_view kSaveName = "super_vip_gifts";
  std::vector<int64_t> taken_by;
  FIELDS(taken_by)
};

// The accounts that `/gm tester:` made testers: from their next verification on, they may enter a
// server before it opens and while it is paused.
struct TesterAccounts {
  static constexpr std::string_view kSaveName = "tester_accounts";
  std::vector<std::string> accounts;
  FIELDS(accounts)
};

// All are the same practice server.
constexpr std::string_view kServerNames[] = {
    "Willowmere", "Ashen Vale", "Jade Reach",  "Moonfall", "Ember Peak", "Starwatch",
    "Mistwood",   "Iron Gate",  "Lotus Shore", "Skyreach", "Dawnspire",  "Frostveil"};

HttpResponse Ret(int ret) { return {Json(Json::Object{{"ret", ret}}).Dump()}; }

// The operator's web endpoints: the start-up answer, verification, reports and gift queries.
class OperatorSite : public Feature {
 public:
  explicit OperatorSite(Server& server) : Feature(server) {
    OnHttp("/config", [this](const HttpRequest&) { return StartUpAnswer(); });
    // The signature's key is in every client, so only the channel's word on the session counts.
    OnHttp("/verify", [this](const HttpRequest& request) {
      const std::string account = Format("%s_%s", request.Param("spid"), request.Param("uid"));
      const bool good = IsSigned(request, {"spid", "uid", "sid", "time"}, "login_verify") &&
                        IsChannelSession(account, request.Param("sid"));
      return good ? Vouch(request.Param("spid"), request.Param("uid")) : Ret(kRefused);
    });
    OnGm("tester", [this](Player& player, const GmArguments&) {
      if (!IsTester(player.role.account)) Testers().push_back(player.role.account);
    });
    for (const std::string_view spid : {"kvb", "kvr", "kvc", "kv7", "kvd"}) {
      ServeChannel(spid, spid, "UserID", "Token");
    }
    for (const std::string_view spid : {"kvn", "kvh"}) {
      ServeChannel(spid, "kvn", "super_user_id", "token");
    }
    ServeSigned("/event", {"type", "spid", "user_id", "role_id", "server_id", "time"}, "report");
    ServeSigned("/day_gift", {"plat_id", "server_id", "user_id", "role_id", "role_name", "time"},
                "gift");
    ServeSuperVipGift();
    ServeRoleGift();
    OnHttp("/gm_report", [](const HttpRequest& request) {
      return Ret(request.Param("issue_content").empty() ? kRefused : 0);
    });
  }

  void FillSettings(ClientSettings& settings) override {
    settings.config_url = server_.Url("/config");
    settings.verify_host = settings.pay_host = settings.role_gift_host = server_.Url("");
    settings.sign_keys.insert(sign_keys_.begin(), sign_keys_.end());
    settings.server_info = Servers();
    OperatorParams& params = settings.param_list;
    params.verify_url = server_.Url("/verify");
    params.event_url = params.pay_event_url = server_.Url("/event");
    params.qq_gift_query_url = server_.Url("/super_vip_gift");
    params.login_gift_query_url = server_.Url("/day_gift");
    params.gm_report_url = server_.Url("/gm_report");
    params.switch_list.qqvip_gift = true;
  }

 private:
  using Keys = std::vector<std::string_view>;

  // Without `param_list`, so that the client keeps the addresses that every feature has filled in.
  HttpResponse StartUpAnswer() const {
    OperatorServerInfo info = Servers();
    info.server_time = server_.Now();
    return {Json(Json::Object{{"server_info", ToJson(info)}}).Dump()};
  }

  OperatorServerInfo Servers() const {
    constexpr int kNew = 1, kHot = 2, kMaintenance = 5;
    OperatorServerInfo info;
    std::vector<ServerListEntry>& servers = info.server_list;
    for (const std::string_view name : kServerNames) {
      servers.push_back({.id = static_cast<int>(servers.size()) + 1,
                         .name = std::string(name),
                         .ip = std::string(kLoopbackAddress),
                         .port = server_.LoginPort()});
    }
    servers[0].flag = kHot;
    servers[7].flag = kMaintenance;
    servers[7].port = kDeadPort;
    servers[10].flag = servers[11].flag = kNew;
    servers[11].open_time = FloorToInt64(server_.Now()) + kWeek;
    servers[11].ahead_time = 0;
    // Lotus Shore is paused for a while: its entry names the end of the pause, and it refuses
    // entry until then.
    servers[8].pause_time = FloorToInt64(server_.Now()) + kPause;
    return info;
  }

  void ServeChannel(std::string_view spid, std::string_view account_prefix,
                    std::string_view user_key, std::string_view token_key) {
    OnHttp(Format("/%s/login_verify.php", spid), [=, this](const HttpRequest& request) {
      const std::string uid = request.Param(user_key);
      const std::string token = request.Param(token_key);
      const bool good = request.Param("spid") == spid && !uid.empty() && !token.empty() &&
                        uid.size() <= kLongestChannelUser && token.size() <= kLongestChannelToken;
      if (!good) return Ret(kRefused);
      channel_sessions_.Put(Format("%s_%s", account_prefix, uid), Secret(token));
      return Vouch(account_prefix, uid);
    });
  }

  void ServeSigned(std::string path, const Keys& keys, std::string key_name) {
    OnHttp(path, [=, this](const HttpRequest& request) {
      if (IsSigned(request, keys, key_name)) return Ret(0);
      WarningLog("[Practice] a wrong signature at %s", path);
      return Ret(kRefused);
    });
  }

  // The super-VIP gift is taken at the channel's own gift page, for which `/gm supervipgift:`
  // stands in. Its query answers 0 until then and 1 from then on.
  void ServeSuperVipGift() {
    OnGm("supervipgift", [this](Player& player, const GmArguments&) {
      if (!HasTakenSuperVipGift(player.role.role_id)) {
        server_.Shared<SuperVipGifts>().taken_by.push_back(player.role.role_id);
      }
    });
    OnHttp("/super_vip_gift", [this](const HttpRequest& request) {
      if (!IsSigned(request, {"plat_id", "server_id", "user_id", "role_id", "time"}, "gift")) {
        WarningLog("[Practice] a wrong signature at /super_vip_gift");
        return Ret(kRefused);
      }
      const int64_t role_id = ParseInt64(request.Param("role_id")).value_or(0);
      return Ret(HasTakenSuperVipGift(role_id) ? kSuperVipGiftFetched : kSuperVipGiftOpen);
    });
  }

  bool HasTakenSuperVipGift(int64_t role_id) {
    const std::vector<int64_t>& taken = server_.Shared<SuperVipGifts>().taken_by;
    return std::ranges::find(taken, role_id) != taken.end();
  }

  // The store-review gift: 0 until the role has reviewed the game (the GM's `reviewed`, or the
  // desktop's stand-in for the store at /api/store_review.php), then 2 while the gift waits, and 1
  // once it was handed over to the bag, which happens once whatever is asked. Its signature takes
  // the role name as typed, and the key as its last word.
  void ServeRoleGift() {
    OnGm("reviewed", [this](Player& player, const GmArguments&) {
      RoleGifts().try_emplace(player.role.role_id, kGiftWaits);
    });
    OnHttp("/api/store_review.php", [this](const HttpRequest& request) {
      if (!IsRoleGiftSigned(request)) return Ret(kRefused);
      // The save keeps a gift for a role of this realm only.
      const int64_t role_id = ParseInt64(request.Param("role_id")).value_or(0);
      if (!server_.Db().FindRole(role_id)) return Ret(kRefused);
      RoleGifts().try_emplace(role_id, kGiftWaits);
      return Ret(0);
    });
    OnHttp("/api/role_gift.php", [this](const HttpRequest& request) {
      if (!IsRoleGiftSigned(request)) return Ret(kRefused);
      const int64_t role_id = ParseInt64(request.Param("role_id")).value_or(0);
      std::map<int64_t, int>& gifts = RoleGifts();
      const auto found = gifts.find(role_id);
      int state = found == gifts.end() ? kNotReviewed : found->second;
      if (request.Param("type") == "0" && state == kGiftWaits && HandOverReviewGift(role_id)) {
        state = found->second = kGiftTaken;
      }
      return HttpResponse{
          Json(Json::Object{{"ret", state}, {"msg", state == kGiftTaken ? "taken" : "ok"}}).Dump()};
    });
  }

  bool IsRoleGiftSigned(const HttpRequest& request) const {
    const bool good =
        IsSigned(request, {"role_id", "role_name", "spid", "server_id", "time", "user_id"},
                 "role_gift", false);
    if (!good) WarningLog("[Practice] a wrong signature at the store-review gift");
    return good;
  }

  // Into the bag of the role, who must be playing; a full bag keeps the gift waiting.
  bool HandOverReviewGift(int64_t role_id) {
    Player* player = server_.FindPlayer(role_id);
    return player && Use<Bag>().Give(*player, kReviewGiftItem, 1);
  }

  bool IsSigned(const HttpRequest& request, const Keys& keys, const std::string& key_name,
                bool name_encoded = true) const {
    std::string text;
    for (const std::string_view key : keys) {
      text +=
          key == "role_name" && name_encoded ? UrlEncode(request.Param(key)) : request.Param(key);
    }
    return IsSameSecret(request.Param("sign"),
                        UtilEx::md5Data(text + sign_keys_.at(key_name).Reveal()));
  }

  // Whether the channel's sign-in gave the account this session id.
  bool IsChannelSession(const std::string& account, const std::string& session_id) const {
    const Secret* issued = channel_sessions_.Find(account);
    return issued && !session_id.empty() && IsSameSecret(session_id, issued->Reveal());
  }

  HttpResponse Vouch(std::string_view prefix, const std::string& uid) {
    const std::string account = Format("%s_%s", prefix, uid);
    const Json::Object user{{"uid", uid},
                            {"account", account},
                            {"account_type", IsTester(account) ? kTesterAccount : kOrdinaryAccount},
                            {"fcm_flag", 0},
                            {"login_time", FloorToInt64(server_.Now())},
                            {"login_sign", Use<Login>().IssueChannelKey(account)}};
    return {Json(Json::Object{{"ret", 0}, {"user", user}}).Dump()};
  }

  std::vector<std::string>& Testers() { return server_.Shared<TesterAccounts>().accounts; }
  bool IsTester(const std::string& account) { return Contains(Testers(), account); }

  std::map<int64_t, int>& RoleGifts() { return server_.Shared<StoreReviewGifts>().by_role; }

  // By account: the token of its latest sign-in through the channel's own endpoint.
  BoundedSecrets channel_sessions_{kMostChannelSessions};
  const std::map<std::string, Secret> sign_keys_ = {
      {"login_verify", Secret(SecureRandomHex(kSignKeyBytes))},
      {"report", Secret(SecureRandomHex(kSignKeyBytes))},
      {"gift", Secret(SecureRandomHex(kSignKeyBytes))},
      {"role_gift", Secret(SecureRandomHex(kSignKeyBytes))}};
};

}  // namespace

REGISTER_FEATURE(OperatorSite);

}  // namespace corvanth::practice
