/*
 * Asks a practice server's web pages over HTTP about a role's review gift, with queries signed as
 * the client signs them. AskSite builds and signs a query and returns the reply's "ret" number;
 * AskGift uses it to look at or claim the gift of a bot's role. The tests run a server on a save
 * file in a temporary folder, then check what outlasts it: one starts a second server on the same
 * save, the other reads the file as text.
 */
#include <httplib.h>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/digests.h"
#include "practice/features/inventory/bag.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kReviewGiftItem = 32228;
constexpr int kGiftTaken = 1;
constexpr int kGiftWaits = 2;

// A signed query of the site's, as the client signs it, about the role of that id and name.
int64_t AskSite(Server& server, const std::string& path, const std::string& id,
                const std::string& name, httplib::Params more = {}) {
  const std::string time = "1800000000";
  const std::string key = server.Settings().sign_keys.at("role_gift").Reveal();
  // The signature joins the values in this fixed order with no separators, the key last. "dev",
  // "1" and "0" are the spid, server_id and user_id of the query below, so a change to one must be
  // made in both places. What `more` adds is not signed.
  const std::string sign = UtilEx::md5Data(id + name + "dev" + "1" + time + "0" + key);
  httplib::Client client(server.Url(""));
  httplib::Params query{{"role_id", id}, {"role_name", name}, {"spid", "dev"}, {"server_id", "1"},
                        {"time", time},  {"user_id", "0"},    {"sign", sign}};
  query.merge(more);
  const httplib::Result reply = client.Get(path, query, httplib::Headers{}, httplib::Progress{});
  // -9 marks a missing reply or a body that is not JSON, and is the fallback for "ret" too. It
  // differs from the values the tests expect, so a failed query cannot pass for an answer.
  if (!reply) return -9;
  const Result<Json> json = Json::Parse(reply->body);
  return json ? (*json)["ret"].AsInteger(-9) : -9;
}

// The gift's state as the site reports it, asked as the client asks: a claim when `claim`.
int64_t AskGift(Server& server, const PracticeBot& bot, bool claim) {
  const Role& role = bot.GetRole();
  return AskSite(server, "/api/role_gift.php", std::to_string(role.role_id), role.role_name,
                 {{"type", claim ? "0" : "1"}});
}

TEST(StoreReviewGift, ATakenGiftStaysTakenAfterARestart) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
  {
    const auto server = StartPracticeServer({.save_file = file});
    PracticeBot bot(*server, "newcomer");
    ASSERT_TRUE(server->RunGmCommand(*server->FindPlayer(bot.GetRole().role_id), "reviewed", ""));
    ASSERT_EQ(AskGift(*server, bot, true), kGiftTaken);
  }
  // The first bot and server are gone by now, destroyed at the end of the block, so two servers
  // never share the save.
  const auto server = StartPracticeServer({.save_file = file});
  PracticeBot bot(*server, "newcomer");
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  // Counted before the second review and claim, so a gift handed out again would show as a rise.
  const int64_t held = Bag::Count(player, kReviewGiftItem);
  EXPECT_EQ(AskGift(*server, bot, false), kGiftTaken);
  server->RunGmCommand(player, "reviewed", "");
  EXPECT_EQ(AskGift(*server, bot, true), kGiftTaken);
  EXPECT_EQ(Bag::Count(player, kReviewGiftItem), held);
}

// The store's review stand-in keeps a gift in the save only for a role of this realm.
TEST(StoreReviewGift, NoGiftIsKeptForARoleThatDoesNotExist) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
  const std::string made_up = "987654321987";
  {
    const auto server = StartPracticeServer({.save_file = file});
    PracticeBot bot(*server, "newcomer");
    const std::string id = std::to_string(bot.GetRole().role_id);
    EXPECT_EQ(AskSite(*server, "/api/store_review.php", made_up, "newcomer"), -1);
    // The same query with the real id succeeds, so the -1 above is due to the id alone.
    EXPECT_EQ(AskSite(*server, "/api/store_review.php", id, "newcomer"), 0);
    EXPECT_EQ(AskGift(*server, bot, false), kGiftWaits);
  }
  // Read after the block, once the server that writes the save has been destroyed.
  const Result<std::string> saved = ReadFile(file);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->find(made_up), std::string::npos);
}

}  // namespace
}  // namespace corvanth::practice
