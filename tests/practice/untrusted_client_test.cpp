// What the practice server checks of a client that does not play by the client's rules. Each peer
// here speaks the frame format over loopback, as a doctored client would.

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/format.h"
#include "base/json.h"
#include "platform/digests.h"
#include "platform/url.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "protocol/chat.h"
#include "protocol/fight.h"
#include "protocol/login.h"
#include "protocol/scene.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "protocol/task.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The movement tests start in this scene, and the flight test also returns to it to fly from
// there.
constexpr int kMeadow = 102;
constexpr int kHerb = 195;
constexpr int kForbidden = 403;

// Only the latest list counts, as it replaces the ones before it. A bot that was never sent one
// has no friends here.
std::vector<int64_t> FriendsOf(const PracticeBot& bot) {
  std::vector<int64_t> ids;
  if (const auto list = bot.Last<SCFriendInfoAck>()) {
    for (const FriendInfo& role : list->friend_list) ids.push_back(role.user_id);
  }
  return ids;
}

// All notices are gathered and not just the last, so a check does not depend on what else the
// server said afterwards.
std::vector<std::string> NoticesOf(const PracticeBot& bot) {
  std::vector<std::string> texts;
  for (const SCSystemMsg& message : bot.All<SCSystemMsg>()) texts.push_back(message.content);
  return texts;
}

class UntrustedClientTest : public testing::Test {
 protected:
  Player& PlayerOf(const PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  int64_t IdOf(const PracticeBot& bot) { return bot.GetRole().role_id; }

  void SetLevel(PracticeBot& bot, int level) {
    bot.Send(CSGMCommand{"setrolelevel", std::to_string(level)});
  }

  // The tests dereference the result at once, so a request that gets no reply at all is not
  // handled here; a refusal is a reply with its own status.
  httplib::Result Post(const std::string& path, const std::string& body) {
    return web_.Post(path, body, "application/octet-stream");
  }

  // The path and the bot are separate on purpose: the credentials are the bot's own, while the
  // path may name another role, which is how one role tries to upload as another.
  static std::string AsUploader(std::string_view path, const PracticeBot& bot) {
    return WithQuery(path, {{"role_id", bot.GetRole().role_id}, {"key", bot.GameKey().Reveal()}});
  }

  // The web client is built from the server's address, so the server has to be declared first.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  httplib::Client web_{server_->Url("")};
};

// ---- Uploads ----

TEST_F(UntrustedClientTest, AnUploadNeedsTheUploadersKeyAndItsOwnName) {
  PracticeBot ann(*server_, "ann");
  PracticeBot bob(*server_, "bob");
  // Both names carry the role id of their owner, which is what the uploader's credentials are held
  // against.
  const std::string anns_picture = Format("/upload/avatar/%d_big.jpg", IdOf(ann));
  const std::string anns_voice = Format("/upload/sound/sound_1_%d_30.amr", IdOf(ann));
  const std::string bobs_guess =
      WithQuery(anns_picture, {{"role_id", IdOf(ann)}, {"key", "0123456789abcdef"}});

  for (const std::string& path : {anns_picture, anns_voice}) {
    // Three ways must fail: no credentials, the valid ones of another role, and, after the loop,
    // the right role id with a wrong key.
    EXPECT_EQ(Post(path, "junk")->status, kForbidden) << "no credentials: " << path;
    EXPECT_EQ(Post(AsUploader(path, bob), "junk")->status, kForbidden) << "another's: " << path;
  }
  EXPECT_EQ(Post(bobs_guess, "junk")->status, kForbidden);
  // A refusal must come before anything is stored, or the junk could be fetched under Ann's name
  // in spite of the 403.
  EXPECT_EQ(web_.Get(anns_picture)->status, 404) << "nothing was stored";

  // The same two paths are accepted once Ann uses her own key, so the refusals above were not due
  // to the names.
  EXPECT_EQ(Post(AsUploader(anns_picture, ann), "ann's face")->status, 200);
  EXPECT_EQ(Post(AsUploader(anns_voice, ann), "ann's voice")->status, 200);
  EXPECT_EQ(web_.Get(anns_picture)->body, "ann's face");
  EXPECT_EQ(web_.Get(anns_voice)->body, "ann's voice");
}

// Roles cost nothing to make, so the pictures that they upload are held within one budget, and
// the oldest make room.
TEST_F(UntrustedClientTest, HeadPicturesAreHeldWithinABudgetOldestGoingFirst) {
  constexpr int kRoles = 17;  // Each with the largest picture: one more than the budget holds.
  // Each picture is 4 MiB, so sixteen of them make 64 MiB and the seventeenth goes past the
  // budget.
  const std::string picture(size_t{4} << 20, 'p');
  std::vector<std::string> paths;
  for (int number = 0; number < kRoles; ++number) {
    // The bot lives for one turn of the loop only. Its picture must outlast it, as the checks
    // after the loop fetch pictures of roles that are no longer connected.
    const PracticeBot role(*server_, Format("face%d", number));
    paths.push_back(Format("/upload/avatar/%d_big.jpg", IdOf(role)));
    ASSERT_EQ(Post(AsUploader(paths.back(), role), picture)->status, 200);
  }
  EXPECT_EQ(web_.Get(paths.front())->status, 404);
  // The second oldest is still there, so one picture too many pushes out exactly one and not a
  // whole batch.
  EXPECT_EQ(web_.Get(paths[1])->status, 200);
  EXPECT_EQ(web_.Get(paths.back())->body.size(), picture.size());
}

TEST_F(UntrustedClientTest, OneRolesFloodOfVoicesPushesOutOnlyItsOwn) {
  PracticeBot ann(*server_, "ann");
  PracticeBot flood(*server_, "flood");
  const std::string anns = Format("/upload/sound/sound_1_%d_30.amr", IdOf(ann));
  // Ann's voice is stored before the flood and is the oldest of all, so it would be the first to
  // go if roles shared one queue.
  ASSERT_EQ(Post(AsUploader(anns, ann), "ann's voice")->status, 200);
  for (int second = 0; second < 300; ++second) {
    // The changing number gives each upload a name of its own; with one name the files would
    // replace each other and never fill anything.
    const std::string junk = Format("/upload/sound/sound_%d_%d_30.amr", second, IdOf(flood));
    ASSERT_EQ(Post(AsUploader(junk, flood), "junk")->status, 200);
  }
  EXPECT_EQ(web_.Get(anns)->body, "ann's voice");
  // The flooding role has lost its own first voice and kept its last, so its store is bounded and
  // drops the oldest first.
  EXPECT_EQ(web_.Get(Format("/upload/sound/sound_0_%d_30.amr", IdOf(flood)))->status, 404);
  EXPECT_EQ(web_.Get(Format("/upload/sound/sound_299_%d_30.amr", IdOf(flood)))->status, 200);
}

// ---- Friends ----

TEST_F(UntrustedClientTest, AFriendshipWaitsForTheOtherSidesAnswer) {
  PracticeBot ann(*server_, "ann");
  PracticeBot bob(*server_, "bob");
  ann.Send(CSAddFriendReq{IdOf(bob)});
  bob.Wait();
  // Neither list may change on the request alone; all that Bob gets is a notice.
  EXPECT_THAT(FriendsOf(ann), Not(Contains(IdOf(bob))));
  EXPECT_THAT(FriendsOf(bob), Not(Contains(IdOf(ann))));
  EXPECT_THAT(NoticesOf(bob), Contains(HasSubstr("ann would be your friend")));

  // The answer is the same request sent the other way: because Ann has already asked, it makes the
  // friendship on both sides.
  bob.Send(CSAddFriendReq{IdOf(ann)});
  ann.Wait();
  EXPECT_THAT(FriendsOf(ann), Contains(IdOf(bob)));
  EXPECT_THAT(FriendsOf(bob), Contains(IdOf(ann)));
}

TEST_F(UntrustedClientTest, NeitherSideOfAFriendshipGrowsPastItsCap) {
  constexpr int kMostFriends = 100;
  PracticeBot bob(*server_, "bob");
  PracticeBot zoe(*server_, "zoe");
  // This request stays open while Bob's list fills, so that Zoe's answer later meets a list that
  // was not full when he asked.
  bob.Send(CSAddFriendReq{IdOf(zoe)});  // Zoe has not answered yet.
  // Bob starts with the pen friend, and takes 99 more.
  std::vector<int64_t> askers;
  // The loop makes 100 askers, from 1 to 100, though Bob has room for 99, so the last one finds
  // the list full.
  for (int index = 1; index < kMostFriends + 1; ++index) {
    // An asker is connected for its own turn only, and Bob's answers further down use the ids kept
    // here.
    PracticeBot asker(*server_, Format("asker%d", index));
    asker.Send(CSAddFriendReq{IdOf(bob)});
    askers.push_back(IdOf(asker));
  }
  // Bob answers by asking back, in the order of the requests, which is why the last asker is the
  // one left out.
  for (const int64_t asker : askers) bob.Send(CSAddFriendReq{asker});
  ASSERT_EQ(FriendsOf(bob).size(), size_t{kMostFriends});
  EXPECT_THAT(FriendsOf(bob), Not(Contains(askers.back())));
  EXPECT_THAT(NoticesOf(bob), Contains(HasSubstr("Your list of friends is full")));

  // Zoe has room on her own list, so the refusal comes from Bob's side: an answer has to respect
  // the cap of the one who asked as well.
  zoe.Send(CSAddFriendReq{IdOf(bob)});
  EXPECT_THAT(NoticesOf(zoe), Contains(HasSubstr("Their list of friends is full")));
  EXPECT_THAT(FriendsOf(zoe), Not(Contains(IdOf(bob))));
  bob.Wait();
  // Bob's count is checked again after the refusal, since a friendship made on one side only would
  // show here as 101.
  EXPECT_EQ(FriendsOf(bob).size(), size_t{kMostFriends});
}

// ---- Chat ----

TEST_F(UntrustedClientTest, ChatKeepsTheClientsLevelsAndTheWorldsCoolDown) {
  PracticeBot low(*server_, "low");
  PracticeBot high(*server_, "high");
  PracticeBot listener(*server_, "listener");
  // The level is set to the limit itself, so the test also shows that the limit is included. The
  // other speaker keeps the level of a new role.
  SetLevel(high, kChatWritingLevel);
  // Lines still under way are taken in and cleared first, so that what is counted afterwards
  // belongs to this call. It gives true for exactly one line from the speaker: none means refused,
  // and a doubled line would fail as well.
  const auto said = [&](PracticeBot& speaker, CHANNEL_TYPE channel, std::string content,
                        CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT) {
    listener.Wait();
    listener.Clear();
    speaker.Send(CSChannelChatReq{type, channel, std::move(content)});
    listener.Wait();
    const std::vector<SCChannelChatAck> lines = listener.All<SCChannelChatAck>();
    return std::ranges::count(lines, IdOf(speaker),
                              [](const auto& line) { return line.sender.from_uid; }) == 1;
  };

  EXPECT_FALSE(said(low, CHANNEL_TYPE::SCENE, "free text"));
  EXPECT_FALSE(said(low, CHANNEL_TYPE::SCENE, "sound_1_2_30.amr", CHAT_CONTENT_TYPE::AUDIO));
  // A low role may still send the client's ready-made phrases and the line of the dice roll,
  // though both travel as text like any other.
  EXPECT_TRUE(said(low, CHANNEL_TYPE::SCENE, "{face;40}Well met, travellers!")) << "a phrase";
  EXPECT_TRUE(said(low, CHANNEL_TYPE::SCENE, "rolls the dice: {wordcolor;36c4ff;64}"));
  // The whole line has to match: the same dice text with words added counts as free writing and is
  // refused.
  EXPECT_FALSE(said(low, CHANNEL_TYPE::SCENE, "rolls the dice: {wordcolor;36c4ff;64} and more"));
  EXPECT_TRUE(said(high, CHANNEL_TYPE::SCENE, "free text"));

  int relayed = 0;
  for (int line = 0; line < 50; ++line)
    relayed += said(high, CHANNEL_TYPE::WORLD, "buy gold") ? 1 : 0;
  // Of fifty lines sent one after another the first passes and starts the cool-down, and the other
  // 49 are dropped.
  EXPECT_EQ(relayed, 1);
  // Once the cool-down has passed the same text goes through again, so it was the pace that was
  // refused and not the words.
  high.Wait(kWorldChatCoolDownSeconds);
  EXPECT_TRUE(said(high, CHANNEL_TYPE::WORLD, "buy gold"));

  low.Send(CSSingleChatReq{.to_uid = IdOf(listener), .content = "free text"});
  // A refused private message is answered to its sender, and the listener must not see any of it.
  EXPECT_EQ(low.Last<SCSingleChatUserNotExist>()->is_succ_send, SingleChatResult::kRefused);
  EXPECT_EQ(listener.Count<SCSingleChatAck>(), 0);
}

// ---- Where a role stands ----

TEST_F(UntrustedClientTest, ARoleCannotClaimToStandWhereItCouldNotHaveWalked) {
  PracticeBot ann(*server_, "ann");
  Player& me = PlayerOf(ann);
  World& world = server_->Use<World>();
  world.Teleport(me, kMeadow, TilePos{40, 32});
  // The tile is read back from the world, so the later checks compare with where the role really
  // stands after the teleport.
  const TilePos start = World::ObjectOf(me).Tile();
  // The herb is put 40 tiles away along x, far beyond a single step, so gathering it needs a walk
  // that the role never makes.
  const int herb = server_->Use<Harvest>()
                       .SpawnGather(World::PlaceOf(me), kHerb, {start.x + 40, start.y})
                       .obj_id;
  const TilePos herb_tile = World::PlaceOf(me).Find(herb)->Tile();
  // Clearing drops what the teleport and the herb caused, so the reset message looked for below
  // can only answer the false claim.
  ann.Clear();

  // The claim is a jump of 39 tiles, to the tile next to the herb. The server keeps the old tile
  // and sends it back to the client.
  ann.Send(CSObjMove{.pos_x = herb_tile.x - 1, .pos_y = herb_tile.y});
  EXPECT_EQ(World::ObjectOf(me).Tile(), start);
  ASSERT_TRUE(ann.Last<SCResetPost>());
  EXPECT_EQ(ann.Last<SCResetPost>()->pos_x, start.x);
  // The herb is still 40 tiles off for the server, so the request fails although the client has
  // claimed to stand beside it.
  ann.Send(CSStartGatherReq{.gather_obj_id = herb});
  EXPECT_EQ(ann.Count<SCStartGather>(), 0);

  // A skill request carries a position too, and must not become a second way to make the same
  // jump.
  ann.Send(CSPerformSkillReq{.client_pos_x = herb_tile.x, .client_pos_y = herb_tile.y});
  EXPECT_EQ(World::ObjectOf(me).Tile(), start);

  const TilePos step{start.x + 1, start.y};
  // One tile is a distance the role could have walked, so this claim is taken over as it stands.
  ann.Send(CSObjMove{.pos_x = step.x, .pos_y = step.y});
  EXPECT_EQ(World::ObjectOf(me).Tile(), step) << "a claim within a step holds";
}

// A flight that names no shoe is free only with the VIP right; otherwise it takes a shoe.
TEST_F(UntrustedClientTest, AFlightWithoutAShoeIsFreeOnlyWithTheVipRight) {
  PracticeBot ann(*server_, "ann");
  Player& me = PlayerOf(ann);
  server_->Use<World>().Teleport(me, kMeadow, TilePos{40, 32});
  // Success is read from the x the role ends on, so each call has to name an x where the role is
  // not standing yet. The calls use 44, 45 and 46, and the role starts from 40.
  const auto fly = [&](int x) {
    ann.Send(CSFlyByShoe{.scene_id = kMeadow, .pos_x = x, .pos_y = 32});
    return World::ObjectOf(me).Tile().x == x;
  };
  // The role must own no shoe here, or the first flight would be paid for and prove nothing.
  ASSERT_EQ(Bag::Count(me, COMMON_CONSTS::FLY_PROP_ID), 0);
  EXPECT_FALSE(fly(44)) << "no shoe, no right";
  ASSERT_TRUE(server_->Use<Bag>().Give(me, COMMON_CONSTS::FLY_PROP_ID, 1));
  EXPECT_TRUE(fly(45));
  // The flight took the single shoe, so the flights after this one start with an empty bag again.
  EXPECT_EQ(Bag::Count(me, COMMON_CONSTS::FLY_PROP_ID), 0);
  // Landing at another scene's door is free, as walking through the doors would be.
  World& world = server_->Use<World>();
  // The role is brought to the first scene only to read where one of its doors is, and is then put
  // back in the meadow so that the flight crosses between scenes.
  ASSERT_TRUE(world.Teleport(me, World::kFirstScene));
  ASSERT_FALSE(World::PlaceOf(me).Config().doors.empty());
  const TilePos door = World::PlaceOf(me).Config().doors.front().Tile();
  world.Teleport(me, kMeadow, TilePos{40, 32});
  ann.Send(CSFlyByShoe{.scene_id = World::kFirstScene, .pos_x = door.x, .pos_y = door.y});
  // No shoe was left for this flight, so the landing at the door was free.
  EXPECT_EQ(World::PlaceOf(me).SceneId(), World::kFirstScene);

  ann.Send(CSGMCommand{"setviplevel", "1"});
  // The role goes back to the meadow, since a flight within the scene has no door to make it free:
  // now the VIP level alone allows it.
  world.Teleport(me, kMeadow, TilePos{40, 32});
  EXPECT_TRUE(fly(46));
}

// ---- Signatures and sessions ----

TEST_F(UntrustedClientTest, VerificationNeedsTheSessionThatTheChannelGave) {
  const Secret key = server_->Settings().sign_keys.at("login_verify");
  // The signature is the MD5 of the channel, user id, session, time and key joined in this order,
  // and it is right for whatever session is passed. So when two calls differ in result, the
  // session is the reason.
  const auto verify = [&](std::string_view sid) {
    const std::string time = "1800000000";
    const std::string sign = UtilEx::md5Data(Format("kvb77%s%s%s", sid, time, key.Reveal()));
    const std::string path = WithQuery(
        "/verify", {{"spid", "kvb"}, {"uid", "77"}, {"sid", sid}, {"time", time}, {"sign", sign}});
    const Result<Json> answer = Json::Parse(web_.Get(path)->body);
    return answer && (*answer)["ret"].AsInteger() == 0;
  };
  EXPECT_FALSE(verify("made-up")) << "a good signature is not enough: its key is public";
  // The channel's own sign-in creates the session, and the same verification that failed for a
  // made-up one then succeeds for this token.
  ASSERT_EQ(web_.Get("/kvb/login_verify.php?spid=kvb&UserID=77&Token=t0k3n")->status, 200);
  EXPECT_TRUE(verify("t0k3n"));
  // One changed character is enough to be refused, so the session is compared as a whole.
  EXPECT_FALSE(verify("t0k3m"));
  EXPECT_FALSE(verify(""));
}

// The channel's sign-in keeps the newest few thousand sessions, and its keys for the login port as
// many: a caller who makes up names pushes out the oldest, and grows neither.
TEST_F(UntrustedClientTest, TheChannelsSignInKeepsABoundedNumberOfShortSessions) {
  constexpr int kKept = 4096;
  constexpr size_t kLongestToken = 256;
  const Secret key = server_->Settings().sign_keys.at("login_verify");
  // The key for the login port that the sign-in hands out, or "" when refused.
  const auto sign_in = [&](std::string_view uid, std::string_view token) -> std::string {
    const auto reply = web_.Get(
        WithQuery("/kvb/login_verify.php", {{"spid", "kvb"}, {"UserID", uid}, {"Token", token}}));
    const Result<Json> answer = Json::Parse(reply ? reply->body : "");
    return answer && (*answer)["ret"].AsInteger() == 0 ? (*answer)["user"]["login_sign"].AsString()
                                                       : "";
  };
  // This works like the check in the test before it, but with the user id as a parameter, so that
  // the sessions of many accounts can be asked about.
  const auto verify = [&](std::string_view uid, std::string_view sid) {
    const std::string time = "1800000000";
    const std::string sign = UtilEx::md5Data(Format("kvb%s%s%s%s", uid, sid, time, key.Reveal()));
    const std::string path = WithQuery(
        "/verify", {{"spid", "kvb"}, {"uid", uid}, {"sid", sid}, {"time", time}, {"sign", sign}});
    const Result<Json> answer = Json::Parse(web_.Get(path)->body);
    return answer && (*answer)["ret"].AsInteger() == 0;
  };
  // This bot speaks to the login port and has no role name, as the key is checked before any role
  // is chosen.
  PracticeBot login(*server_, Port::kLogin);
  const auto logs_in = [&](std::string_view uid, const std::string& login_key) {
    login.Send(CSLoginReq{{.key = Secret(login_key), .plat_name = Format("kvb_%s", uid)}});
    // Any result other than kBadSession counts as logged in, so an account without roles passes as
    // well.
    return login.Last<SCRoleListAck>()->result != LoginResult::kBadSession;
  };

  // The limit is tried from both sides: a token of 257 characters is refused, and one of exactly
  // 256 is accepted.
  EXPECT_EQ(sign_in("long", std::string(kLongestToken + 1, 't')), "");
  const std::string first = sign_in("first", std::string(kLongestToken, 't'));
  ASSERT_NE(first, "");
  EXPECT_TRUE(verify("first", std::string(kLongestToken, 't')));
  EXPECT_TRUE(logs_in("first", first));
  // Together with the first account this makes 4097 sign-ins, one more than is kept. The user ids
  // differ while the token is the same, so each sign-in is a session of its own.
  for (int n = 0; n < kKept; ++n) ASSERT_NE(sign_in(std::to_string(n), "tok"), "") << n;
  EXPECT_FALSE(verify("first", std::string(kLongestToken, 't'))) << "the oldest session went";
  EXPECT_FALSE(logs_in("first", first)) << "and so did its key";
  // The newest account, 4095, still has its session, so the limit removes old ones and does not
  // turn new ones away.
  EXPECT_TRUE(verify(std::to_string(kKept - 1), "tok"));
  // Signed in again, the account has a session and a key anew.
  const std::string again = sign_in("first", "tok");
  EXPECT_TRUE(verify("first", "tok"));
  // The new key is used here, as the one from the first sign-in no longer works.
  EXPECT_TRUE(logs_in("first", again));
}

TEST(PublicTestServerTest, KeepsTheGmCommandsToItself) {
  // Both kinds of server run the same command: the ordinary one must reach level 60, and the
  // public one must not.
  for (const bool public_test : {false, true}) {
    const auto server = StartPracticeServer({.public_test = public_test});
    PracticeBot ann(*server, "ann");
    ann.Send(CSGMCommand{"setrolelevel", "60"});
    EXPECT_EQ(ann.GetRole().level == 60, !public_test) << public_test;
  }
}

}  // namespace
}  // namespace corvanth::practice
