/*
 * Runs the client on one publishing channel after another and checks what reaches the channel's
 * SDK, the HTTP endpoints, the log and the disk. The fixture turns a channel name into client
 * settings, starts the client against the practice server and then records SDK calls by name as
 * parsed JSON. Where a test needs to choose the HTTP reply, it points an address in the live
 * configuration at the scripted site and reads back the requests kept there. Tests therefore set
 * the channel and addresses first, act through taps, scripts or direct calls, let some time pass,
 * and then compare the records. The settings check at the end needs no client at all.
 */
#include "app/client.h"
#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/login/boot_stage.h"
#include "features/login/channels/channel_table.h"
#include "features/login/channels/local_push.h"
#include "features/login/login_api.h"
#include "features/login/login_controller.h"
#include "features/login/server_choice.h"
#include "features/login/signing.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "platform/http_client.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "practice/feature.h"
#include "protocol/recharge.h"
#include "protocol/role.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Endpoints that answer what a test tells them to, and remember who asked.
class ScriptedSite : public practice::Feature {
 public:
  explicit ScriptedSite(practice::Server& server) : Feature(server) {
    // Different paths beneath this prefix share the one handler, so a test can tell addresses
    // apart by the end of the path. The answer is read when a request arrives, which lets a test
    // change it between two queries while the client keeps running.
    OnHttp("/scripted/", [this](const practice::HttpRequest& request) {
      requests.push_back(request);
      return practice::HttpResponse{answer};
    });
  }

  // Empty until a test sets it, and an empty body is what the verification test uses as silence.
  std::string answer;
  // Kept in order of arrival and not emptied by the site itself; a test that counts requests in
  // several rounds clears it between them.
  std::vector<practice::HttpRequest> requests;
};

class ChannelTest : public PracticeTest {
 protected:
  // Starts no client and does not call the base class's SetUp. Each test starts its own client
  // through Start, after setting whatever Configure is to read.
  void SetUp() override { site_ = &Server().Add<ScriptedSite>(); }

  // Changes the options first and copies the settings afterwards, so settings_ holds the channel,
  // addresses and sign keys that this start was given. An empty config_url_ leaves the address as
  // it came.
  void Configure(ClientOptions& options) override {
    options.settings.channel = channel_;
    if (!config_url_.empty()) options.settings.config_url = config_url_;
    save_folder_ = options.platform.save_folder;
    settings_ = options.settings;
  }

  // The order matters: channel_ must be set before StartClient, because Configure reads it. The
  // records are cleared after the start, so a second Start in one test begins with no calls from
  // the former channel. References into sdk_calls_ do not outlive this call.
  void Start(std::string_view channel) {
    channel_ = channel;
    StartClient();
    sdk_calls_.clear();
    // Connected once the client is up, and the assignment replaces the connection of an earlier
    // Start. The cast relies on the bridge being the desktop one in tests.
    watch_ = static_cast<DesktopSdk&>(SdkBridge::Instance())
                 .on_call.Connect([this](const std::string& name, const std::string& argument) {
                   // An argument that does not parse is recorded as a null value instead of being
                   // dropped, so the number of calls under a name stays right even for calls that
                   // carry no JSON.
                   const Result<Json> record = Json::Parse(argument);
                   sdk_calls_[name].push_back(record ? *record : Json());
                 });
  }

  void EnterOn(std::string_view channel) {
    Start(channel);
    Play("enter someone");
  }

  static AgentAdapter& Adapter() { return AgentAdapter::Instance(); }
  // Throws when the SDK has no pay entry, so a missing order fails the test instead of reading an
  // invented one. The reference points into a vector that the next payment may move; read it again
  // after each order.
  const Json& LastOrder() { return sdk_calls_.at("pay").back(); }

  ScriptedSite* site_ = nullptr;
  std::string channel_;
  std::string config_url_;
  ClientSettings settings_;
  std::filesystem::path save_folder_;
  // SDK call name to the arguments of its calls, oldest first. Indexing with a new name creates an
  // empty list, so a test that asks whether a call was made at all uses contains.
  std::map<std::string, std::vector<Json>> sdk_calls_;
  // Declared after the map that its callback writes to, so it is destroyed before that map.
  Token watch_;
};

TEST_F(ChannelTest, EveryChannelSignsInAndNoSecretReachesTheLogOrTheDisk) {
  std::string written;
  // The sink stays connected through the whole loop and gathers the log of all channels into one
  // text; the files of the save folder are added to the same text later, so one search covers
  // both.
  const Token sink = AddLogSink([&](LogLevel, std::string_view line) { written += line; });
  std::vector<std::string> secrets;
  for (const ChannelRow& channel : PublishingChannels()) {
    EnterOn(channel.spid);
    const AccountVo& account = VoStore::Account();
    EXPECT_EQ(account.plat_name,
              Format("%s_%s", channel.account_prefix, Adapter().GetOpenId().value_or("")));
    EXPECT_EQ(sdk_calls_["show_float_button"].size(), 1u);
    EXPECT_EQ(sdk_calls_["call_agent_clear_all_notification"].size(), 1u);
    // Taken while this channel is still signed in, since the next turn of the loop starts a new
    // client with another account. They are compared after the loop, when everything has been
    // written.
    secrets.insert(secrets.end(),
                   {account.plat_session_key.Reveal(), account.session_key.Reveal()});
  }
  for (const auto& [name, key] : settings_.sign_keys) secrets.push_back(key.Reveal());
  for (const auto& file : std::filesystem::recursive_directory_iterator(save_folder_)) {
    if (file.is_regular_file()) written += *ReadFile(file.path());
  }
  // Every text contains the empty string, so an empty key would fail here too. The check thus also
  // demands that each channel really gave both of its session keys.
  for (const std::string& secret : secrets) EXPECT_THAT(written, Not(HasSubstr(secret)));
  EXPECT_THAT(written, Not(HasSubstr("wrong signature")));
}

TEST_F(ChannelTest, TheSdkFormsButtonIsItsPictureWithTheTitleCentredOverIt) {
  Start("kvn");
  Tap("LoginView/btn_return");
  Wait(1);
  // The cast gives null both for a missing node and for a node of another type; the assertion
  // below covers the two cases before anything is dereferenced.
  const auto* button = dynamic_cast<const Sprite*>(FindNode("AgentLoginView/layout_btn_login"));
  const auto* title = dynamic_cast<const Sprite*>(FindNode("layout_btn_login/img_login_title"));
  ASSERT_TRUE(button && title);
  EXPECT_THAT(button->PicturePath(), testing::EndsWith("login/btn_bg.png"));
  EXPECT_THAT(title->PicturePath(), testing::EndsWith("login/login_title.png"));
  EXPECT_EQ(button->ContentSize(), button->PictureSize()) << "as large as its picture";
  const Rect outer = button->BoundsOnScreen();
  const Rect inner = title->BoundsOnScreen();
  EXPECT_NEAR(outer.Center().x, Stage::Instance().ScreenSize().width / 2, 1);
  EXPECT_NEAR(inner.Center().x, outer.Center().x, 1);
  EXPECT_NEAR(inner.Center().y, outer.Center().y, 1);
  SaveShot("sdk_form");
}

TEST_F(ChannelTest, OnlyKvnsFormShowsThePublicationLinesBottomUp) {
  for (const std::string_view channel : {"kvn", "kvb"}) {
    Start(channel);
    Tap("LoginView/btn_return");
    Wait(1);
    std::vector<const Label*> lines;
    for (int line = 1; line <= 4; ++line) {
      // A label that is missing and one that is there without text both count as no line. The kvb
      // form passes either way, while kvn must fill all four.
      const auto* label =
          dynamic_cast<const Label*>(FindNode(Format("AgentLoginView/lbl_publication_%d", line)));
      if (label && !label->Text().empty()) lines.push_back(label);
    }
    if (channel == "kvb") {
      EXPECT_THAT(lines, testing::IsEmpty());
      continue;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0]->Text(), testing::StartsWith("        Rights holder: "));
    EXPECT_THAT(lines[3]->Text(), testing::StartsWith("        Publication no.: "));
    for (size_t line = 0; line < lines.size(); ++line) {
      EXPECT_EQ(lines[line]->Style().size, 20);
      EXPECT_EQ(lines[line]->Style().color, COLOR3B::WHITE);
      EXPECT_EQ(lines[line]->ZOrder(), 80);
      // Left-aligned on a line as wide as the screen.
      EXPECT_NEAR(lines[line]->BoundsOnScreen().x, 0, 1);
      // The label's box and the text inside it are both measured: a box that starts at 0 could
      // still hold centred text.
      EXPECT_NEAR(lines[line]->TextBounds().x, 0, 1);
      if (line > 0) {
        EXPECT_GT(lines[line]->BoundsOnScreen().Center().y,
                  lines[line - 1]->BoundsOnScreen().Center().y);
      }
    }
  }
}

TEST_F(ChannelTest, TheFirstFamilyCountsItsGoodsAndReportsInItsOwnKeys) {
  EnterOn("kvb");
  // Entering the game makes at least two reports, first sub_type 0 and then sub_type 1. With
  // fewer, at throws and the test fails.
  EXPECT_EQ(sdk_calls_["send_user_info"].at(0)["sub_type"], Json(0));
  EXPECT_EQ(sdk_calls_["send_user_info"].at(1)["sub_type"], Json(1));
  EXPECT_EQ(sdk_calls_["send_user_info"].at(1)["server_name"], Json("S1-Willowmere"));
  Adapter().Pay(6);
  // The expected count is text for the 6 order, while the pack bought for 18 carries the number 1.
  // The two kinds of JSON value are not interchangeable here.
  EXPECT_EQ(LastOrder()["count"], Json("12000"));
  EXPECT_EQ(LastOrder()["party_name"], Json("No guild"));
  // The whole id must match: five parts joined by underscores, the last being the channel. In the
  // gift order further down, the part before the channel is the 3 that was passed to PayGift.
  EXPECT_THAT(LastOrder()["cpOrderId"].AsString(),
              MatchesRegex("1_[0-9a-f]+_18[0-9]{8}_[0-9]+_kvb"));
  Adapter().Pay(18);
  EXPECT_EQ(LastOrder()["count"], Json(1));
  EXPECT_EQ(LastOrder()["goodsName"], Json("Gold Pack"));
  Adapter().PayMCard(15);
  EXPECT_EQ(LastOrder()["goodsName"], Json("Week Card"));

  // Entering on another channel clears the records, so the order read next can only be one made on
  // kvd.
  EnterOn("kvd");
  Adapter().PayGift(98, 3);
  EXPECT_THAT(LastOrder()["cpOrderId"].AsString(), testing::EndsWith("_3_kvd"));
}

// A new name reaches the channel's records, but only from a home server: test servers report
// nothing.
TEST_F(ChannelTest, ARenameOfTheMainRoleIsReportedFromAHomeServerOnly) {
  EnterOn("kvb");
  // A reference to the live role data, so the expectations below see each pushed change without
  // fetching it again.
  const RoleVo& me = RoleData::Vo();
  auto& reports = sdk_calls_["send_user_info"];
  // Entering has already made reports, so the test counts from here: one more after the first
  // rename, and still just one more after the second.
  const size_t before = reports.size();
  Push(SCRoleResetName{me.obj_id, "Lin"});
  EXPECT_EQ(me.name, "Lin");
  EXPECT_EQ(me.role_name, "Lin");
  EXPECT_TRUE(Shows(Lang("Role", "ChangeNameSuc")));
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_EQ(reports.back()["role_name"], Json("Lin"));

  // Moving the role to the first test server number is enough to stop the report. The new name
  // must still be taken over, which is why the name is checked along with the unchanged count.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::server_id, kFirstTestServerId);
  Push(SCRoleResetName{me.obj_id, "Mei"});
  EXPECT_EQ(me.role_name, "Mei");
  EXPECT_EQ(reports.size(), before + 1);
  // Another player's new name is that player's business.
  Push(SCRoleResetName{me.obj_id + 1, "Stranger"});
  EXPECT_EQ(me.role_name, "Mei");
}

TEST_F(ChannelTest, TheSecondFamilyNamesItsPayNoticeAndKvhBorrowsKvnsId) {
  EnterOn("kvh");
  struct Case {
    std::function<void()> pay;
    int amount;
    std::string goods;
    std::string order_end;
  };
  // The order id ends in the gift number and the channel, as in "_3_kvn", and has "no" in place of
  // the number when nothing but money or a card is bought. The card for 15 is a Month Card here,
  // though the kvb channel sells a Week Card at that price.
  const Case cases[] = {{[] { Adapter().PayMCard(28); }, 28, "Week Card", "_no_kvn"},
                        {[] { Adapter().PayMCard(15); }, 15, "Month Card", "_no_kvn"},
                        {[] { Adapter().Pay(6); }, 6, "Jade", "_no_kvn"},
                        {[] { Adapter().Pay(18); }, 18, "Gold Pack", "_no_kvn"},
                        {[] { Adapter().PayGift(98, 3); }, 98, "Gift Pack", "_3_kvn"}};
  for (const Case& order : cases) {
    order.pay();
    // The same sum appears twice in different kinds: for the first case the amount is the number
    // 28 and the goods id is the text "28".
    EXPECT_EQ(LastOrder()["amount"], Json(order.amount)) << order.goods;
    EXPECT_EQ(LastOrder()["goodsId"], Json(std::to_string(order.amount))) << order.goods;
    EXPECT_EQ(LastOrder()["goodsName"], Json(order.goods));
    EXPECT_EQ(LastOrder()["callBackUrl"], Json(Server().Url("/kvh/pay.php")));
    EXPECT_THAT(LastOrder()["cpOrderId"].AsString(), testing::EndsWith(order.order_end));
    EXPECT_TRUE(LastOrder()["count"].IsNull()) << "the SDK is told the money alone";
  }
  GlobalEventSystem::Fire(RoleEventType::MAIN_ROLE_LEVEL_CHANGE);
  EXPECT_EQ(sdk_calls_["send_user_info"].back()["type"], Json("2"));

  // The borrowed id shows in the orders and in the account name's prefix, while the adapter still
  // gives its own channel as kvh. The callback address above also keeps kvh.
  EXPECT_EQ(Adapter().GetSpid(), "kvh");
  EXPECT_EQ(VoStore::Account().plat_name, "kvn_" + Adapter().GetOpenId().value_or(""));
}

TEST_F(ChannelTest, ALogoutRestartsOnlyOutsideTheChannelsView) {
  Start("kvn");
  Tap("LoginView/btn_return");
  Wait(1);
  EXPECT_TRUE(Shows("Rights holder"));
  SaveShot("channel_login");
  // Paying before the sign-in must not reach the SDK. The check uses contains because indexing the
  // map would itself create the entry.
  Adapter().Pay(6);
  EXPECT_FALSE(sdk_calls_.contains("pay")) << "nobody is signed in";

  Play("tap layout_btn_login\nenter someone");
  EXPECT_EQ(sdk_calls_["call_agent_clear_all_notification"].size(), 1u);
  // This restart comes from inside the client and not through Start, so the SDK records are not
  // cleared and the count goes on from 1 to 2.
  Play("/gm kick:\ntap Alert/btn_ok\nuntil LoginView/btn_enter");
  EXPECT_EQ(sdk_calls_["call_agent_clear_all_notification"].size(), 2u) << "a fresh run";
}

// A tester, as the channel's verification names one, enters a paused server; an ordinary account
// is told to wait.
TEST_F(ChannelTest, OnlyATesterEntersAPausedServer) {
  // Opens the server list and picks the tab of servers 1 to 10. Both the paused server and the
  // ordinary one are then chosen from it.
  constexpr std::string_view kChoose = "tap layout_chosen_server\ntap ph_selectsever_list/\"1-10\"";
  const auto enter_paused = [&] {
    Play(Format("%s\ntap server_9", kChoose));
    Tap("LoginView/btn_enter");
    Step(10);
  };
  Start("kvb");
  const std::string paused = Lang("Login", "ServerOpenTips3");
  Play("until LoginView/btn_enter");
  enter_paused();
  EXPECT_TRUE(Shows(paused));
  EXPECT_FALSE(IsShown("RoleCreateView"));

  // The account enters an ordinary server first, because the command that makes it a tester is
  // given in the game. The kick then forces a new sign-in, and the account type is read after
  // that.
  Play(
      Format("%s\ntap server_1\nenter someone\n/gm tester:\n/gm kick:\ntap Alert/btn_ok\n"
             "until LoginView/btn_enter",
             kChoose));
  EXPECT_EQ(VoStore::Account().plat_account_type, PLAT_ACCOUNT_TYPE_TEST);
  enter_paused();
  EXPECT_FALSE(Shows(paused));
  // Having been in the game on server_1, the account now owns a role, so the role choice is the
  // window to expect here and not the role creation.
  EXPECT_TRUE(IsShown("CombineSelectRoleView"));
}

TEST_F(ChannelTest, TheExitDialogEndsTheGameOnlyWhenConfirmed) {
  Start("kvb");
  Play("until LoginView/btn_enter");
  // Cancel is tried before OK: once the game has ended, the flag could no longer show that Cancel
  // leaves it running.
  for (const bool confirmed : {false, true}) {
    DeviceBridge::Instance().OpenExitDialog();
    Tap(confirmed ? "\"OK\"" : "\"Cancel\"");
    EXPECT_EQ(NativeBridge::IsGameEnded(), confirmed);
  }
}

TEST_F(ChannelTest, VerificationRetriesOnlySilenceAndWantsItsOwnAccount) {
  Start("dev");
  Play("until AgentLoginView");
  // A reference to the live configuration, so an address changed here counts for the next
  // verification without a restart.
  OperatorParams& params = GLOBAL_CONFIG().param_list;
  params.verify_url = Server().Url("/scripted/1");
  params.verify_url2 = Server().Url("/scripted/2");
  // Gives the last character of each requested path in order: "1212" means first address, second,
  // first, second. Two logins are made in a row, and the second must be ignored while the first is
  // being verified; otherwise its queries would appear in the text as well.
  const auto paths_asked = [&](std::string answer) {
    site_->answer = std::move(answer);
    site_->requests.clear();
    LoginController::Instance().LoginPlatSucc("kvb_7&7", Secret("session"));
    LoginController::Instance().LoginPlatSucc("kvb_ignored", Secret("session"));
    Wait(1);
    std::string paths;
    for (const auto& request : site_->requests) paths += request.path.back();
    return paths;
  };
  // Without an answer there are four tries, taking turns between the addresses. Any readable
  // answer ends them after one, even if it names no account or names kvb_8 instead of the account
  // that signed in; neither makes the account verified.
  EXPECT_EQ(paths_asked(""), "1212");
  EXPECT_EQ(paths_asked(R"({"ret": 0})"), "1");
  EXPECT_EQ(paths_asked(R"({"ret": 0, "user": {"account": "kvb_8"}})"), "1");
  EXPECT_FALSE(VoStore::Account().plat_is_verify);
  // The channel's user id follows its separator, and the sign covers the very time of the query.
  const practice::HttpRequest asked = site_->requests.front();
  // The request was copied because the next round clears the list. The name kvb_7&7 splits at its
  // underscore into channel and user id, even though the client itself runs on the development
  // channel, and the ampersand must survive the trip through the query.
  EXPECT_EQ(asked.Param("spid"), "kvb");
  EXPECT_EQ(asked.Param("uid"), "7&7");
  EXPECT_EQ(asked.Param("sign"),
            Signature({"kvb", "7&7", "session", asked.Param("time")}, LOGIN_VERIFY_KEY));
  params.verify_url2.clear();
  EXPECT_EQ(paths_asked(""), "1111") << "without a second address every try goes to the first";
  params.verify_url2 = Server().Url("/scripted/2");

  // The practice server vouches only for a session that its channel stand-in gave.
  params.verify_url = settings_.param_list.verify_url;
  paths_asked("");
  EXPECT_FALSE(VoStore::Account().plat_is_verify);
  // Set to "-" when the request fails, so the wait below can end on a failure as well as on a
  // reply. The query writes the ampersand of the user id as %26; unescaped, it would begin a new
  // parameter.
  std::string signed_in;
  const Token channel =
      HttpClient::Get(Server().Url("/kvb/login_verify.php?spid=kvb&UserID=7%267&Token=session"),
                      [&](const HttpReply& reply) { signed_in = reply ? *reply : "-"; });
  ASSERT_TRUE(WaitFor([&] { return !signed_in.empty(); }, 5));
  paths_asked("");
  Play("tap LoginView/btn_enter\nuntil RoleCreateView");
  EXPECT_EQ(Sent().Last<CSLoginReq>()->plat_name, "kvb_7&7");
}

TEST_F(ChannelTest, VerificationIsSkippedWithoutASessionOrAChannelUserId) {
  Start("dev");
  Play("until AgentLoginView");
  GLOBAL_CONFIG().param_list.verify_url = Server().Url("/scripted/1");
  // The first pair has no session and the second has no underscore to split a user id from. Either
  // way the account counts as verified without a query.
  for (const auto& [name, session] : {std::pair{"kvb_9", ""}, std::pair{"kvb9", "session"}}) {
    // Put back to false for each case, so that finding it true below shows that this very login
    // set it.
    VoStore::Account().plat_is_verify = false;
    site_->requests.clear();
    LoginController::Instance().LoginPlatSucc(name, Secret(session));
    Wait(1);
    EXPECT_TRUE(site_->requests.empty()) << name;
    EXPECT_TRUE(VoStore::Account().plat_is_verify) << name;
  }
}

TEST_F(ChannelTest, GiftQueriesAreSignedAndSetTheirFlags) {
  EnterOn("dev");
  AgentMs& services = AgentMs::Instance();
  // Letters outside ASCII, spaces and an ampersand test the escaping: the signature matches only
  // if the server gets back the same name that was signed.
  VoStore::MainRole().name = "名 & co";
  services.qq_day_gift_qurrey_flag_uc = false;
  // The day gift's red dot is checked again once the answer has come.
  const Token dot = Remind::Instance().RegisterOneRemind(
      RemindId::super_vip_day_gift, [&] { return services.qq_day_gift_qurrey_flag_uc ? 1 : 0; });
  services.InquireSuperVipDayGift();
  Step();
  EXPECT_TRUE(services.qq_day_gift_qurrey_flag_uc) << "the practice server checks the signature";
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::super_vip_day_gift), 1);

  GLOBAL_CONFIG().param_list.qq_gift_query_url = Server().Url("/scripted/gift");
  // A super VIP has topped up 30000 gold in all.
  const auto is_open_after = [&](std::string answer, bool super_vip) {
    // The amounts lie on both sides of the bound: 30000 makes a super VIP and 29999 does not.
    Push(SCChongZhiInfo{.history_recharge = super_vip ? 30000 : 29999});
    site_->answer = std::move(answer);
    services.InquireSuperVipGift();
    Step();
    // The super-VIP function follows the flag.
    const auto* rule = FunOpen::Instance().special_rules.conditions.Find("super_vip");
    EXPECT_TRUE(rule && (*rule)(FunOpenRow{}).is_open == services.qq_gift_open_flag);
    return services.qq_gift_open_flag;
  };
  EXPECT_FALSE(is_open_after(R"({"ret": 0})", false));
  EXPECT_TRUE(is_open_after(R"({"ret": 0})", true));
  // An answer that cannot be read does not close the gift, even for a role below the bound. A
  // readable ret 1 does close it and marks the gift as taken.
  EXPECT_TRUE(is_open_after("not JSON", false));
  EXPECT_FALSE(is_open_after(R"({"ret": 1})", true));
  EXPECT_TRUE(services.qq_gift_fetch_flag_uc);
  // The gift is closed at this point, and on a cross server even ret 0 for a super VIP does not
  // open it.
  GLOBAL_CONFIG().is_on_cross_server = true;
  EXPECT_FALSE(is_open_after(R"({"ret": 0})", true));
}

// The practice site offers the super-VIP gift until the role has taken it at the channel's page.
TEST_F(ChannelTest, ATakenSuperVipGiftIsOfferedNoMore) {
  EnterOn("dev");
  AgentMs& services = AgentMs::Instance();
  Push(SCChongZhiInfo{.history_recharge = 30000});
  services.InquireSuperVipGift();
  Step();
  EXPECT_TRUE(services.qq_gift_open_flag);
  EXPECT_FALSE(services.qq_gift_fetch_flag_uc);
  Play("/gm supervipgift:\nwait 0.2");
  services.InquireSuperVipGift();
  Step();
  EXPECT_FALSE(services.qq_gift_open_flag);
  EXPECT_TRUE(services.qq_gift_fetch_flag_uc);
}

// A report to the GM goes unsigned, and counts as sent only when the site answers ret 0.
TEST_F(ChannelTest, AReportToTheGmIsSentOnlyWhenTheSiteSaysSo) {
  EnterOn("dev");
  AgentMs& services = AgentMs::Instance();
  VoStore::MainRole().name = "名 & co";
  services.ContactGm("Lost", "My sword & shield?");
  Step();
  EXPECT_TRUE(Shows("Your message was sent."));

  GLOBAL_CONFIG().param_list.gm_report_url = Server().Url("/scripted/gm");
  site_->answer = R"({"ret": 3})";
  services.ContactGm("Lost", "My sword & shield?");
  Wait(0.5);
  EXPECT_TRUE(Shows("Your message could not be sent."));
  ASSERT_EQ(site_->requests.size(), 1u);
  // Refers into the site's list, which is fine as long as no further request arrives. A parameter
  // that was not sent reads as empty, which is how the missing signature is checked.
  const practice::HttpRequest& sent = site_->requests.back();
  EXPECT_EQ(sent.Param("role_name"), "名 & co");
  EXPECT_EQ(sent.Param("issue_content"), "My sword & shield?");
  EXPECT_EQ(sent.Param("role_gold"), "0");
  EXPECT_EQ(sent.Param("sign"), "");

  GLOBAL_CONFIG().param_list.gm_report_url.clear();
  services.ContactGm("Lost", "again");
  Step();
  EXPECT_EQ(site_->requests.size(), 1u) << "no address, no report";
}

// A gift bag or a card goes to the channel unreported; only a top-up is reported as a pay event.
TEST_F(ChannelTest, OnlyATopUpIsReportedAsAPayEvent) {
  EnterOn("dev");
  GLOBAL_CONFIG().param_list.pay_event_url = Server().Url("/scripted/pay");
  login::Pay(PayKind::kGift, 30, 2);
  login::Pay(PayKind::kCard, 30);
  Wait(0.5);
  // Checked before the gold is bought, since the list alone would not tell which of the three
  // payments had made a report.
  EXPECT_TRUE(site_->requests.empty());
  login::Pay(PayKind::kGold, 30);
  Wait(0.5);
  EXPECT_EQ(site_->requests.size(), 1u);
  GLOBAL_CONFIG().param_list.pay_event_url.clear();
}

TEST_F(ChannelTest, TheStoreReviewGiftIsSignedAndOnlyAnIntegerRetWithAMessageCounts) {
  EnterOn("dev");
  VoStore::MainRole().name = "名 & co";
  // Each callback adds one entry, with no value for a refusal, so the list shows both the results
  // and that every question was answered once.
  std::vector<std::optional<int64_t>> heard;
  std::vector<Token> asks;
  const auto ask = [&](login::RoleGiftAsk what) {
    asks.push_back(
        login::AskRoleGift(what, [&](std::optional<int64_t> ret) { heard.push_back(ret); }));
    Step();
  };
  // A wrong signature would read -1: the practice server checks it, key last.
  ask(login::RoleGiftAsk::kStatus);
  Play("/gm reviewed:\nwait 0.2");
  ask(login::RoleGiftAsk::kStatus);
  ask(login::RoleGiftAsk::kClaim);
  ask(login::RoleGiftAsk::kClaim);
  // Status is 0 before the review and 2 after it; the claim gives 1, and so does claiming again.
  EXPECT_EQ(heard, (std::vector<std::optional<int64_t>>{0, 2, 1, 1}));

  heard.clear();
  std::string& host = GLOBAL_CONFIG().settings.role_gift_host;
  host = Server().Url("/scripted");
  // Three answers that must not count, then one that does: the message missing, ret given as text,
  // no JSON at all, and at last an integer ret with a message, which may be empty.
  for (const std::string_view answer :
       {R"({"ret": 2})", R"({"ret": "2", "msg": ""})", "not JSON", R"({"ret": 2, "msg": ""})"}) {
    site_->answer = answer;
    ask(login::RoleGiftAsk::kStatus);
  }
  EXPECT_EQ(heard,
            (std::vector<std::optional<int64_t>>{std::nullopt, std::nullopt, std::nullopt, 2}));
  const practice::HttpRequest& sent = site_->requests.back();
  EXPECT_EQ(sent.Param("role_name"), "名 & co");
  EXPECT_EQ(sent.Param("user_id"), "") << "the development channel's open id is empty";
  EXPECT_EQ(sent.Param("type"), "1");
  // A key would cross the network in the clear.
  const size_t requests = site_->requests.size();
  host = "http://gifts.example.com";
  // The callback is still called, with no value, so a caller waiting for the claim hears that it
  // failed although no request left the client.
  ask(login::RoleGiftAsk::kClaim);
  EXPECT_EQ(site_->requests.size(), requests);
  EXPECT_EQ(heard.back(), std::nullopt);
}

TEST_F(ChannelTest, RemindersCoverTheNextSevenDaysOnce) {
  EnterOn("dev");
  constexpr int kHour = 3600;
  // Gives -1 when the week holds no reminder with this id, a value that no real delay takes.
  const auto delay_of = [](int id, int weekday, int second) -> int64_t {
    const std::vector<LocalNotification> week = WeeklyNotifications(weekday, second);
    const LocalNotification* found = FindBy(week, &LocalNotification::id, id);
    return found ? found->delay : -1;
  };
  EXPECT_EQ(WeeklyNotifications(1, 0).size(), 7u + 7 + 3 + 1);
  // One second before noon the reminder is due in 1 second. At noon exactly it counts as past and
  // comes a full week later, 7 * 86400 = 604800 seconds.
  EXPECT_EQ(delay_of(586101, 1, 12 * kHour - 1), 1);
  EXPECT_EQ(delay_of(586101, 1, 12 * kHour), 604800);
  // From 20:00, 23.5 hours lead to 19:30 on the following day.
  EXPECT_EQ(delay_of(586203, 1, 20 * kHour), 23.5 * kHour);
  EXPECT_EQ(delay_of(586103, 1, 0), -1);
  EXPECT_EQ(delay_of(586804, 1, 0), 48 * kHour);

  sdk_calls_.clear();
  // Indexing right after the clear creates both lists, so these references hold even if no call is
  // made. Clearing the records again would invalidate them.
  const std::vector<Json>& made = sdk_calls_["call_agent_create_local_notification"];
  const std::vector<Json>& cancelled = sdk_calls_["call_agent_cancel_local_notification"];
  // With 600 as the first argument, a remaining time of 600 creates nothing and 601 creates two
  // reminders, so the bound itself is excluded.
  AgentMs::Instance().InitQuintupleExp(600, {.remaining = 600, .exp_per_minute = 5});
  EXPECT_TRUE(made.empty());
  ASSERT_EQ(cancelled.size(), 2u) << "the old ones go even when no new ones come";
  EXPECT_EQ(cancelled[0]["id"], Json(8000000));
  EXPECT_EQ(cancelled[1]["id"], Json(8000001));
  AgentMs::Instance().InitQuintupleExp(600, {601, "10m", 5, 60});
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]["delay"], Json(660));
  EXPECT_EQ(made[1]["delay"], Json(601));
}

TEST_F(ChannelTest, TheBootStageKeepsAskingUntilItHasServers) {
  // Has to be set before Start, because Configure reads it while the client is being started.
  config_url_ = Server().Url("/scripted/config");
  site_->answer = R"({"notice": "closed"})";
  Start("dev");
  Play("until MainLoader cannot be reached");
  // The client is not restarted: its next question gets this answer. The port is given as text and
  // there are unknown extras, and the server must be listed all the same.
  site_->answer = R"({"news": 1, "server_info": {"server_list": [
      {"id": 4, "name": "Afar", "ip": "h", "port": "7001", "extra": 0}]}})";
  Play("tap edit_idinput_1\ntype me\ntap layout_btn_login\nuntil lbl_chosen_server Afar");
  EXPECT_FALSE(IsShown("MainLoader"));
}

TEST(Settings, TheExampleIsGoodAndFaultsNameTheirKey) {
  const auto example = ClientSettings::Load(ContentRoot::ShippedFolder().parent_path() / "docs" /
                                            "settings.example.json");
  ASSERT_TRUE(example) << example.Message();
  EXPECT_TRUE(CheckSettings(*example));

  // The expected text is the path to the faulty value, with dots for nesting and an index for
  // lists. The port 70000 lies above 65535, the highest there is.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"channel": "kvx"})", "channel:"},
      {R"({"channel": "kvb"})", "verify_host:"},
      {R"({"channel": "kvh", "verify_host": "https://a"})", "pay_host:"},
      {R"({"param_list": {"verify_url2": "ftp://a"}})", "param_list.verify_url2:"},
      {R"({})", "config_url:"},
      {R"({"server_info": {"server_list": [{"ip": "a", "port": 70000}]}})",
       "server_list[0].port:"}};
  for (const auto& [text, key] : cases) {
    const Result<> checked = CheckSettings(*ParseRecord<ClientSettings>(text));
    // Settings that pass are turned into the word "accepted", so a fault that goes unnoticed fails
    // the match with a readable text.
    EXPECT_THAT(checked ? "accepted" : checked.Message(), HasSubstr(key));
  }
}

}  // namespace
}  // namespace corvanth
