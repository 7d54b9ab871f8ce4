// What a hostile client posts to the pay endpoint, written out by hand as it would.

#include <httplib.h>

#include <gtest/gtest.h>
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/digests.h"
#include "practice/features/character/roles.h"
#include "support/expected_log.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// Longer than a newcomer's whole save is expected to be, so the size of the save file alone shows
// whether the id was written into it.
constexpr size_t kHugeId = 100'000;

// Writes one field as name, length and value, so that money 648 becomes "money=3:648;". The length
// marks where a value ends, whatever characters it holds.
void Add(std::string& text, std::string_view name, std::string_view value) {
  text += Format("%s=%d:%s;", name, value.size(), value);
}

// An order of 648 that names the role, signed with the role's own session key.
std::string SelfSignedOrder(const PracticeBot& bot, const std::string& id) {
  const std::string role_id = std::to_string(bot.GetRole().role_id);
  std::string text;
  // The signature covers the fields in the order they are added here, so the order matters. The
  // JSON below carries the same values, some as numbers, and the signature beside them.
  Add(text, "order_id", id);
  Add(text, "role_id", role_id);
  for (const auto& [name, value] : {std::pair{"server_id", "1"},
                                    {"kind", "0"},
                                    {"money", "648"},
                                    {"param", "0"},
                                    {"time", "1"}}) {
    Add(text, name, value);
  }
  return Json(Json::Object{{"order_id", id},
                           {"role_id", bot.GetRole().role_id},
                           {"server_id", 1},
                           {"kind", 0},
                           {"money", 648},
                           {"param", 0},
                           {"time", 1},
                           {"sign", HmacSha256Hex(bot.GameKey().Reveal(), text)}})
      .Dump();
}

TEST(PayForgery, AnOrderThatTheClientSignsItselfPaysNothingAndItsIdIsNotKept) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
  const auto server = StartPracticeServer({.save_file = file});
  PracticeBot bot(*server, "newcomer");
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  const int64_t gold = Roles::Balance(player, Money::kGold);
  ExpectedLog refused("[Practice] a");
  httplib::Client client(server->Url(""));
  // One id is short and built from the role's own id, the other is 100,000 sevens; both must be
  // refused alike.
  for (const std::string& id :
       {Format("%d-1-1", bot.GetRole().role_id), std::string(kHugeId, '7')}) {
    const httplib::Result reply =
        client.Post("/dev/pay.php", SelfSignedOrder(bot, id), "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*Json::Parse(reply->body))["ret"].AsInteger(0), -1);
  }
  // Gives a late credit or a write of the save a second to happen before the balance and the file
  // are read.
  bot.Wait(1);
  EXPECT_EQ(Roles::Balance(player, Money::kGold), gold);
  EXPECT_LT(ReadFile(file)->size(), kHugeId);
}

}  // namespace
}  // namespace corvanth::practice
