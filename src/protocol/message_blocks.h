/*
 * Supplies the base numbers from which message structs build their kType at compile time, as base
 * plus a small offset, and kMessageInfo then carries the sum as the message's type. An offset has
 * to stay between 0 and 99, because 100 lands on the next block: kLogin + 100 equals kSetting. Two
 * messages must not share a sum, since the number is what tells them apart on the wire. The sums
 * also have to stay within the 0 to 65535 that MessageType allows.
 */
#pragma once

// Each feature owns a block of a hundred type numbers: kType = MessageBlock::kLogin + 7. The
// numbers are on the wire, so a block never moves. Every group ends in unused numbers: a feature
// that has no block takes the next hundred of its group.

namespace corvanth::MessageBlock {

// Connection and framework
inline constexpr int kConnection = 100;
inline constexpr int kTime = 200;
inline constexpr int kSystem = 300;
inline constexpr int kLogin = 400;
inline constexpr int kSetting = 500;
// The highest block of its group, ending at 699. Numbers 700 to 1999 are free before kScene, room
// for thirteen more blocks.
inline constexpr int kAvatar = 600;

// The world
inline constexpr int kScene = 2000;
inline constexpr int kSceneObject = 2100;
inline constexpr int kGather = 2200;
inline constexpr int kFollower = 2300;
inline constexpr int kFight = 2400;
inline constexpr int kBuff = 2500;
inline constexpr int kSkill = 2600;
inline constexpr int kRevive = 2700;
inline constexpr int kMap = 2800;
inline constexpr int kMainui = 2900;

// The role
inline constexpr int kRole = 4000;
inline constexpr int kItem = 4100;
inline constexpr int kEquip = 4200;
inline constexpr int kTitle = 4300;
inline constexpr int kTalent = 4400;
inline constexpr int kPrestige = 4500;
inline constexpr int kProfChange = 4600;
inline constexpr int kTask = 4700;
inline constexpr int kVip = 4800;
inline constexpr int kDayCounter = 4900;
inline constexpr int kGuide = 5000;
inline constexpr int kStory = 5100;
// Ends at 5299, which leaves seven free blocks, 5300 to 5900, before the social group starts at
// 6000.
inline constexpr int kOther = 5200;

// Social
inline constexpr int kChat = 6000;
inline constexpr int kChatCosmetic = 6100;
inline constexpr int kFriend = 6200;
inline constexpr int kTeam = 6300;
inline constexpr int kMail = 6400;
inline constexpr int kRank = 6500;
inline constexpr int kBrowse = 6600;
inline constexpr int kRedEnvelope = 6700;
inline constexpr int kGodOnline = 6800;
inline constexpr int kGuild = 6900;
inline constexpr int kGuildStorage = 7000;
inline constexpr int kGuildActivity = 7100;
inline constexpr int kGuildRedPocket = 7200;
inline constexpr int kGuildAnswer = 7300;
inline constexpr int kMarry = 7400;
inline constexpr int kWedding = 7500;
inline constexpr int kMarryDungeon = 7600;
inline constexpr int kBaby = 7700;
inline constexpr int kFairyTree = 7800;
inline constexpr int kFlower = 7900;

// Inventory and forging
inline constexpr int kBag = 9000;
inline constexpr int kSoulGather = 9100;
inline constexpr int kDragonSoul = 9200;
inline constexpr int kSeal = 9300;
inline constexpr int kCompose = 9400;
inline constexpr int kForge = 9500;
inline constexpr int kEquipSuit = 9600;
inline constexpr int kEquipZhuling = 9700;
inline constexpr int kEquipFumo = 9800;
inline constexpr int kEquipShen = 9900;

// Dungeons and bosses
inline constexpr int kFuBen = 11000;
inline constexpr int kFuBenPanel = 11100;
inline constexpr int kTeamDungeon = 11200;
inline constexpr int kTowerDefence = 11300;
inline constexpr int kManyTower = 11400;
inline constexpr int kPata = 11500;
// The sweep request is + 1 and the state the server sends is + 2, so 11601 and 11602 are taken;
// another message here starts at + 3.
inline constexpr int kMijing = 11600;
inline constexpr int kInfiniteHell = 11700;
inline constexpr int kDailyDungeon = 11800;
inline constexpr int kWelfareDungeon = 11900;
inline constexpr int kBoss = 12000;
inline constexpr int kBossScene = 12100;
inline constexpr int kTeamEquipDungeon = 12200;

// Daily play
inline constexpr int kActivity = 13000;
inline constexpr int kActivityHall = 13100;
inline constexpr int kBiZuo = 13200;
inline constexpr int kDailyTask = 13300;
inline constexpr int kEscort = 13400;
inline constexpr int kOfflineRest = 13500;
inline constexpr int kQuintupleExp = 13600;
inline constexpr int kExpPool = 13700;
inline constexpr int kExpJade = 13800;
inline constexpr int kWelfare = 13900;

// Arenas and wars
inline constexpr int kCrossServer = 15000;
inline constexpr int kField1v1 = 15100;
inline constexpr int kKuafu1v1 = 15200;
inline constexpr int kKuafu1vN = 15300;
inline constexpr int kKuafu3v3 = 15400;
inline constexpr int kKuafuCrystal = 15500;
inline constexpr int kHonourHall = 15600;
inline constexpr int kNightFight = 15700;
inline constexpr int kKuafuBoss = 15800;
inline constexpr int kFishing = 15900;
inline constexpr int kGongCheng = 16000;
inline constexpr int kGuildWar = 16100;
inline constexpr int kGuildBattle = 16200;
inline constexpr int kThreeSideMelee = 16300;
inline constexpr int kKuafuGuildBattle = 16400;
inline constexpr int kImperialMelee = 16500;

// Scene events
inline constexpr int kAnswer = 18000;
inline constexpr int kHotSpring = 18100;
inline constexpr int kLastManStanding = 18200;
inline constexpr int kSwordRace = 18300;
inline constexpr int kMysteryCabin = 18400;
inline constexpr int kMammonBless = 18500;
// The mess battle's block. Its request sits at + 1 and the server's messages run from + 51 to +
// 55, so 18601 and 18651 to 18655 are taken. Keeping the two directions in separate halves leaves
// each of them room to grow.
inline constexpr int kLuandouBattle = 18600;
inline constexpr int kMaze = 18700;
inline constexpr int kLuckyBuy = 18800;
inline constexpr int kNeutralZone = 18900;

// Growth
inline constexpr int kAppearance = 20000;
inline constexpr int kAppearanceSuit = 20100;
// Holds the older mount requests, + 1 to + 9. The mount's pushed state is not here but at
// kLingChong + 1, so changing the mount usually means looking at both blocks.
inline constexpr int kMount = 20200;
inline constexpr int kMultiMount = 20300;
// Shared by all five growth lines, not just the spirit pet. Pushed messages take + 1 to + 6 and
// requests + 20 to + 26, that is 20401 to 20406 and 20420 to 20426. A new message for any line
// must avoid the offsets of the other four.
inline constexpr int kLingChong = 20400;
inline constexpr int kAdvance = 20500;
inline constexpr int kMeridian = 20600;
inline constexpr int kRootBone = 20700;
inline constexpr int kFormation = 20800;
inline constexpr int kTransformation = 20900;
inline constexpr int kRoleCrystal = 21000;
inline constexpr int kSoulStone = 21100;
inline constexpr int kJingJie = 21200;
inline constexpr int kBagua = 21300;
inline constexpr int kMagicBook = 21400;
inline constexpr int kCardCollection = 21500;
inline constexpr int kFuwen = 21600;
inline constexpr int kFuwenT38 = 21700;
inline constexpr int kAchievement = 21800;
inline constexpr int kMedal = 21900;
inline constexpr int kZodiac = 22000;
// Ends at 22199; eight blocks, 22200 to 22900, remain before kRecharge.
inline constexpr int kShenShou = 22100;

// Commerce
inline constexpr int kRecharge = 23000;
inline constexpr int kRechargeReward = 23100;
inline constexpr int kInvest = 23200;
inline constexpr int kGiftBag = 23300;
inline constexpr int kGmShop = 23400;
inline constexpr int kImmortal = 23500;
inline constexpr int kCangBaoGe = 23600;
inline constexpr int kCompetition = 23700;
inline constexpr int kShop = 23800;
inline constexpr int kMarket = 23900;
inline constexpr int kExchange = 24000;
inline constexpr int kDrugstore = 24100;
inline constexpr int kSecretShop = 24200;
inline constexpr int kQiFu = 24300;
inline constexpr int kTreasure = 24400;
// The tightest gap between two groups follows: only 24600 to 24900, four blocks, are left before
// kServerActivity at 25000.
inline constexpr int kBaiYuanGift = 24500;

// Operator events
inline constexpr int kServerActivity = 25000;
inline constexpr int kOpenServer = 25100;
inline constexpr int kRandomActivity = 25200;
inline constexpr int kCombineServer = 25300;
inline constexpr int kClosedBeta = 25400;
inline constexpr int kCornucopia = 25500;
inline constexpr int kLottery = 25600;
inline constexpr int kRebate = 25700;
inline constexpr int kActRoller = 25800;
inline constexpr int kLightTower = 25900;
// The stepping board has one message, the pushed state at 26001, and no request.
inline constexpr int kMoLong = 26000;
// Two hundreds, 26100 and 26200, are skipped before this block. Moving it down to close the gap
// would change its wire numbers, and a peer built with the old ones would no longer recognise its
// messages.
inline constexpr int kHallDraws = 26300;

// Never used by the game.
inline constexpr int kTests = 65000;

}  // namespace corvanth::MessageBlock
