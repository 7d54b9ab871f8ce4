/*
 * Turns three macro lists of names into compile-time constants and one array that holds the same
 * names. Each list takes a macro X and applies it to its entries, so one list serves two
 * expansions: the first defines a string_view for each entry, the second gathers those constants
 * into kAll. IsKnownModuleName searches that array, so an entry added to a list becomes both a
 * usable constant and an accepted name with no second edit. The helper macros are undefined after
 * use, while the three list macros stay defined for whoever includes this header.
 */
#pragma once

#include <array>
#include <string_view>

// The names of windows and guided actions, as routes and tables write them: "guild#guild_info".
// Each name is written once, in one of the lists below, as X(Constant, "text"); the constants of
// GuideModuleName and the list kAll that tables are checked against both come from them.

// Actions.
#define CORVANTH_GUIDE_ACTIONS(X) \
  X(Task, "task")                 \
  X(NPC, "npc")                   \
  X(GuajiMap, "guaji_map")        \
  X(Answer, "answer")             \
  X(MarryParty, "marry_party")    \
  X(GuildAnswer, "guild_answer")  \
  X(GuildJiuSheDaoFB, "guild_jiu_she_dao_fb")

// Windows.
#define CORVANTH_GUIDE_WINDOWS(X)                     \
  X(Achievement, "achievement")                       \
  X(ActAddUpRechargeView, "act_add_up_recharge_view") \
  X(Activity, "activity")                             \
  X(ActivityBipin, "activity_bipin")                  \
  X(ActIvityHall, "activity_hall")                    \
  X(ActJjc, "act_jjc")                                \
  X(ActMaze, "act_maze")                              \
  X(ActRoller, "act_roller")                          \
  X(AdvancedRank, "advanced_rank")                    \
  X(AdvancedSys, "advanced_sys")                      \
  X(AgentPromote, "agent_promote")                    \
  X(Appearance, "appearance")                         \
  X(Award, "award")                                   \
  X(Bag, "bag_view")                                  \
  X(BaGua, "bagua")                                   \
  X(BaiYuanGift, "bai_yuan_gift")                     \
  X(BanBenActivity, "ban_ben_activity")               \
  X(BiZuo, "bizuo")                                   \
  X(BlackMarketAuction, "black_market_auction")       \
  X(Blessing, "blessing")                             \
  X(Boss, "boss")                                     \
  X(CallBoss, "call_boss")                            \
  X(CangBaoGe, "cang_bao_ge")                         \
  X(ChargeRepayment2, "charge_repayment2")            \
  X(Chat, "chat")                                     \
  X(ChatWinView, "chat_win_view")                     \
  X(ChongzhiHappy, "chongzhi_happy")                  \
  X(Chongzhiniuegg, "chongzhiniuegg")                 \
  X(ChongZhiRank, "chong_zhi_rank")                   \
  X(ChongZhiRankThree, "chong_zhi_rank_three")        \
  X(CombineActivity, "combine_activity")              \
  X(CombineSociety, "combine_society")                \
  X(CommonActivity, "common_activity")                \
  X(Compose, "compose")                               \
  X(ComposeTicket, "compose_ticket")                  \
  X(ConsumeDiscount, "consume_discount")              \
  X(ConsumeHappy, "consume_happy")                    \
  X(ConsumeRank, "consume_rank")                      \
  X(ConsumeRankThree, "consume_rank_three")           \
  X(ConsumerScore, "consumer_score")                  \
  X(ContinueChongzhi, "continue_chongzhi")            \
  X(ContinueLevelup, "continue_levelup")              \
  X(ContinuouslyRecharge, "continuously_recharge")    \
  X(CoupleHalo, "couple_halo")                        \
  X(CrazyMoneyTree, "crazy_money_tree")               \
  X(Daily, "daily")                                   \
  X(DailyChongZhiRank, "daily_chong_zhi_rank")        \
  X(DailyConsumeRank, "daily_consume_rank")           \
  X(DailyLove, "daily_love")                          \
  X(DailyRecharge, "daily_recharge")                  \
  X(DailyTotalRecharge, "daily_total_recharge")       \
  X(Dati, "dati")                                     \
  X(DayActivity, "day_activity")                      \
  X(DayChongzhiGold, "day_chongzhi_gold")             \
  X(DayConsumeGold, "day_consume_gold")               \
  X(DayDayUp, "day_day_up")                           \
  X(Divination, "divination")                         \
  X(Drugstore, "drugstore")                           \
  X(Equipment, "equipment")                           \
  X(EquipOld, "equip_old")                            \
  X(Exchange, "exchange")                             \
  X(FairyTree, "fairy_tree")                          \
  X(FairyTreeLottery, "fairy_tree_lottery")           \
  X(FairyTreeTip, "fairy_tree_tip")                   \
  X(FairyTreeUpgrade, "fairy_tree_upgrade")           \
  X(Fanfanzhuan, "fanfanzhuan")                       \
  X(FcActivity, "fc_activity")                        \
  X(FirstCharge, "first_charge")                      \
  X(Fishing, "fishing")                               \
  X(Fishpond, "fishpond")                             \
  X(Flower, "flower")                                 \
  X(FragmentExchange, "fragment_exchange")            \
  X(FriendsBlessing, "friends_blessing")              \
  X(FriendsReturn, "friends_return")                  \
  X(FuBenPanel, "fubenpanel")                         \
  X(FubenReel, "fuben_reel")                          \
  X(FuLing, "fu_ling")                                \
  X(FuncReel, "func_reel")                            \
  X(FuWen, "fuwen")                                   \
  X(GmShop, "GmShop")                                 \
  X(GmShop2, "gm_shop2")                              \
  X(GoldReversion, "gold_reversion")                  \
  X(GongCheng, "gong_cheng")                          \
  X(GongChengShop, "gong_cheng_shop")                 \
  X(Guild, "guild")                                   \
  X(HappyConsume, "happy_consume")                    \
  X(HappyRecharge, "happy_recharge")                  \
  X(HightRebate, "hight_rebate")                      \
  X(Husong, "husong")                                 \
  X(Immortal, "immortal")                             \
  X(InfiniteHell, "infinite_hell")                    \
  X(InvestPlan, "invest_plan")                        \
  X(JingHua, "jing_hua")                              \
  X(JingJie, "jingjie")                               \
  X(Jinyinta, "jinyinta")                             \
  X(KuafuConsume, "kuafu_consume")                    \
  X(KuafuGuildBattle, "kuafu_guild_battle")           \
  X(KuafuHonorhalls, "kuafu_honorhalls")              \
  X(KuafuOneVsN, "kuafu_one_vs_n")                    \
  X(KuafuOneVsOne, "kuafu_one_vs_one")                \
  X(KuafuPVP, "kuafu_pvp")                            \
  X(KuafuRecharge, "kuafu_recharge")                  \
  X(KuafuShuiJing, "kuafushuijing")                   \
  X(KuafuYeZhanWangCheng, "kuafu_ye_zhan_wang_cheng") \
  X(LightTower, "light_tower")                        \
  X(LotteryTree, "lottery_tree")                      \
  X(LotteryTreeTwo, "lottery_tree_two")               \
  X(LoveCard, "love_card")                            \
  X(LoveStamp, "love_stamp")                          \
  X(LoveStampLook, "love_stamp_look")                 \
  X(LuanDouBattle, "luan_dou_battle")                 \
  X(LuckRoller, "luck_roller")                        \
  X(MainUIView, "main_view")                          \
  X(MammonBless, "mammon_bless")                      \
  X(ManyTowerFb, "manytowerfb")                       \
  X(Map, "map")                                       \
  X(Market, "market")                                 \
  X(Marry, "marry")                                   \
  X(MarryBlessSprite, "marry_bless_sprite")           \
  X(MarryFB, "marry_fb")                              \
  X(MarryGuardSprite, "marry_guard_sprite")           \
  X(Master, "master")                                 \
  X(MiJing, "mijing")                                 \
  X(MiJingTaoBao, "mi_jing_tao_bao")                  \
  X(MiJingTaoBaoTwo, "mi_jing_tao_bao_two")           \
  X(Mine, "mine")                                     \
  X(MoLong, "mo_long")                                \
  X(MonthCard, "month_card")                          \
  X(Mount, "mount")                                   \
  X(MountLingChong, "mount_lingchong")                \
  X(MysteriousShop, "mysterious_shop")                \
  X(MysteryHouse, "mystery_house")                    \
  X(MysteryMerchant, "mystery_merchant")              \
  X(New_Three_Suit, "new_three_suit")                 \
  X(NewTeam, "new_team")                              \
  X(NoticeTwo, "notice_two")                          \
  X(OpenActivity, "open_activity")                    \
  X(OpenServer, "open_server")                        \
  X(OpenServerRank, "open_server_rank")               \
  X(PaTaFb, "pa_ta_fb")                               \
  X(PigTreasure, "pig_treasure")                      \
  X(PlantingTree, "planting_tree")                    \
  X(PleaseDrawCard, "please_draw_card")               \
  X(QIFU, "qifu")                                     \
  X(QuintupleExp, "quintuple_exp")                    \
  X(Rank, "rank")                                     \
  X(RebateRecharge, "rebate_recharge")                \
  X(RebateReel, "rebate_reel")                        \
  X(Recharge, "recharge")                             \
  X(RechargeAgain, "recharge_again")                  \
  X(RechargeGift, "recharge_gift")                    \
  X(RechargeGift2, "recharge_gift2")                  \
  X(RechargeReturnReward, "recharge_return_reward")   \
  X(RechargeThird, "recharge_third")                  \
  X(RepeatConsume, "repeat_consume")                  \
  X(RepeatRecharge, "repeat_recharge")                \
  X(RoleChangePro, "role_change_pro")                 \
  X(RoleView, "role_view")                            \
  X(RunningMan, "running_man")                        \
  X(Setting, "setting")                               \
  X(SevendayInvestplan, "sevenday_investplan")        \
  X(ShenEquip, "shen_equip")                          \
  X(ShengLingEquip, "sheng_ling_equip")               \
  X(ShengWang, "sheng_wang")                          \
  X(ShengXiao, "sheng_xiao")                          \
  X(ShenShou, "shen_shou")                            \
  X(Shop, "shop")                                     \
  X(Single_Recharge, "single_recharge")               \
  X(SingleRebate, "single_rebate")                    \
  X(SingleRechargeFour, "single_recharge_four")       \
  X(SingleRechargeOne, "single_recharge_one")         \
  X(SingleRechargeThree, "single_recharge_three")     \
  X(SingleRechargeTwo, "single_recharge_two")         \
  X(SkyRedenvelopes, "sky_redenvelopes")              \
  X(Society, "society")                               \
  X(SpeedRecharge, "speed_recharge")                  \
  X(Storage, "storage")                               \
  X(SuperGift, "super_gift")                          \
  X(SuperTransmit, "super_transmit")                  \
  X(SuperVip, "super_vip")                            \
  X(TeamFb, "team_fb")                                \
  X(TeShuFace, "te_shu_face")                         \
  X(TianJianCaiShen, "tian_jian_cai_shen")            \
  X(TianShuView, "tian_shu_view")                     \
  X(TimeLimitFeedback, "time_limit_feedback")         \
  X(TOTAL_CHONGZHI, "total_chongzhi")                 \
  X(TOTAL_CONSUME, "total_consume")                   \
  X(TransFer, "trans_fer")                            \
  X(TreasureLoft, "treasure_loft")                    \
  X(UpdateAffiche, "update_affiche")                  \
  X(Vip, "vip")                                       \
  X(Want, "want")                                     \
  X(WeddingDeMand, "wedding_de_mand")                 \
  X(WeGetMarried, "we_get_married")                   \
  X(Welfare, "welfare")                               \
  X(Welkin, "welkin")                                 \
  X(WingRebate, "wing_rebate")                        \
  X(Wujinjitan, "wujinjitan")                         \
  X(XunBao, "xunBao")                                 \
  X(YaoShouPlaza, "yao_shou_plaza")                   \
  X(YiZhanDaoDi, "yi_zhan_dao_di")                    \
  X(ZhuZaiShenDian, "zhu_zai_shen_dian")

// Windows that have a name for unlock rules and tutorials, but no route.
#define CORVANTH_GUIDE_UNROUTED_WINDOWS(X)     \
  X(DaoJianShenYu, "daojianshenyu")            \
  X(Destiny, "destiny")                        \
  X(ExchangeSuit, "exchange_suit")             \
  X(FanliActivity, "fanli_activity")           \
  X(Fuben, "fuben")                            \
  X(FuBenNextView, "fu_ben_next_view")         \
  X(FubenWinView, "fuben_win_view")            \
  X(JingYanYu, "jing_yan_yu")                  \
  X(KeyAddFriend, "key_add_friend")            \
  X(LUANDOUBATTLE_TIP, "luandoubattle_tip")    \
  X(MagicBook, "magic_book")                   \
  X(Meridian, "jingmai")                       \
  X(NeutralZone, "neutral_zone")               \
  X(NoticeThree, "notice_three")               \
  X(OpenServerMenu, "open_server_menu")        \
  X(RoleEquipAttrView, "role_equip_attr_view") \
  X(TeJie, "te_jie")                           \
  X(ZhuanSheng, "zhuan_sheng")

namespace corvanth::GuideModuleName {

// Makes one definition from one entry: X(Bag, "bag_view") becomes a string_view named Bag with the
// text "bag_view". The semicolon sits inside the macro because the lists put nothing between their
// entries. A constant that is repeated, even across two lists, is a redefinition and does not
// compile. A repeated text does compile and merely stands in kAll twice. Inline lets many source
// files include the header and still share one object for each name.
#define CORVANTH_GUIDE_NAME(constant, text) inline constexpr std::string_view constant = text;
// The constants have to be defined before kAll, because the second expansion writes their names,
// not their texts: the Bag entry becomes "Bag," in the initializer. The array takes its element
// type, string_view, and its length from those constants, so no count needs to be kept by hand,
// and the comma after the last entry is allowed there. The order is actions, windows, then
// unrouted windows. A search of kAll doesn't tell the lists apart, so "task" and "destiny" are
// found just as "bag_view" is.
CORVANTH_GUIDE_ACTIONS(CORVANTH_GUIDE_NAME)
CORVANTH_GUIDE_WINDOWS(CORVANTH_GUIDE_NAME)
CORVANTH_GUIDE_UNROUTED_WINDOWS(CORVANTH_GUIDE_NAME)
#undef CORVANTH_GUIDE_NAME

// Every name above.
#define CORVANTH_GUIDE_TEXT(constant, text) constant,
inline constexpr std::array kAll = {CORVANTH_GUIDE_ACTIONS(CORVANTH_GUIDE_TEXT)
                                        CORVANTH_GUIDE_WINDOWS(CORVANTH_GUIDE_TEXT)
                                            CORVANTH_GUIDE_UNROUTED_WINDOWS(CORVANTH_GUIDE_TEXT)};
#undef CORVANTH_GUIDE_TEXT

}  // namespace corvanth::GuideModuleName
