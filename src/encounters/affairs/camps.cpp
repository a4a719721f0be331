// The sect leader's camps: a bandit stronghold or a depot's camp stands on the map for a few years, and the leader may
// clear it room by room as a dungeon. Clearing the last room closes the affair; when its years run out, the camp and
// any dungeon built for it go together.
#include "encounters/affairs/AffairClass.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/dungeons/RoomClass.h"
#include "encounters/encounter_screens.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The camp's conversation opens on the camp; the depot's has a step of its own when its leader is beaten.
constexpr int Opening = 0;

// The key names an M_Area row. stage copies pos into the affair's row as f_intparam1, and build
// later hands it to createRun together with the picture.
struct CampArea {
    const char* key;
    int pos;
};

// An entry whose key has no M_Area row is tolerated: stage draws again, and cast refuses the
// affair only when none of the keys exists.
constexpr std::array<CampArea, 11> campAreas{{{"dl_dxs", 3},
                                              {"gs_hg", 2},
                                              {"sss_ml", 1},
                                              {"ly_jqg", 0},
                                              {"hmy_sy", 3},
                                              {"hs_cll", 3},
                                              {"mj_wdl", 2},
                                              {"pfm_sl", 0},
                                              {"thd_tzf", 0},
                                              {"wds_sl", 1},
                                              {"zns_sd", 4}}};

// The two constants at the end of the file each fill one of these. isDepot picks the affair type,
// the extra keys, the name of the guards and the list of rooms, so the remaining fields have to
// agree with it.
struct Camp {
    QString label; // 山寨 or 东厂
    int weight;    // In the draw, while the hero leads a sect.
    int years;
    QStringList names; // The camp's name, drawn.
    QStringList kinds; // What follows the name: 寨, 门, 帮; or nothing.
    QStringList pictures;
    QString rumourOpening;
    QString rumourEnding;
    QString conversation;
    QString nameVariable;
    // keysOf and build both append 结束 to this prefix. The two strings must stay equal, or the key
    // given to the run would no longer be one that finish is registered for.
    QString keyPrefix; // Of the build, enter and finish keys.
    bool isDepot;
};

class A_Camp : public AffairClass {
public:
    // m_camp is declared before m_keys and so is initialised first. keysOf therefore reads the
    // finished member and not the parameter, which has been moved from by then.
    explicit A_Camp(Camp camp) : m_camp(std::move(camp)), m_keys(keysOf(m_camp)) {}

    KindScript script() const override
    {
        return {.conversations = {m_camp.conversation}, .steps = {{"opening", Opening}}};
    }

private:
    // Every camp builds, enters and finishes its run; the depot's leader also bargains for his life.
    static Keys keysOf(const Camp& camp)
    {
        const QString prefix = camp.keyPrefix;
        if (!camp.isDepot)
            return {{prefix + "创建副本", &A_Camp::build},
                    {prefix + "进入副本", &A_Camp::enter},
                    {prefix + "结束", &A_Camp::finish, SentBy::Game}};
        return {{prefix + "创建副本", &A_Camp::build},
                {prefix + "进入副本", &A_Camp::enter},
                {prefix + "结束", &A_Camp::finish, SentBy::Game},
                {"东厂为民除害", &A_Camp::spareThePeople},
                {"东厂抢夺宝物", &A_Camp::seizeTheTreasure},
                {"东厂继续副本", &A_Camp::goOnWithTheRun}};
    }

    const Keys& keys() const override { return m_keys; }

    // Finished rows count as well, so a cleared stronghold blocks a second one until nextYear
    // deletes its row. A stronghold and a depot do not block each other, because only the camp's
    // own type is looked for.
    bool cast() override
    {
        const AffairType type = m_camp.isDepot ? AffairType::东厂 : AffairType::山寨;
        return hero()->f_diwei == DiWei::掌门 &&
               !M_ShiJian::FindEntity([&](const M_ShiJian& row) { return row.f_affairtype == type; }) &&
               std::ranges::any_of(campAreas, [](const CampArea& area) { return bool(M_Area::GetEntity(area.key)); });
    }

    int weight() const override { return m_camp.weight; }

    void stage() override
    {
        CampArea area = pick(campAreas);
        // The loop ends only because cast has already found at least one area that exists. Without
        // that check it could draw for ever.
        while (!M_Area::GetEntity(area.key))
            area = pick(campAreas);
        const Row<M_Area> place = M_Area::GetEntity(area.key);

        const Row<M_Npc> camp = M_Npc::NewEntity();
        // The fresh ID is what ties things together: it is stored as f_missiontarget in the
        // affair's row further down.
        camp->f_name = ID::create();
        camp->f_isescape = false;
        camp->f_type = JueSeType::任务互动橙;
        camp->f_area = area.key;
        camp->f_xing = pick(m_camp.names);
        // An empty list of kinds leaves the second half of the name empty, so the depot is called
        // 东厂 and nothing more, while a stronghold becomes, say, 天狼寨.
        camp->f_ming = m_camp.kinds.isEmpty() ? QString() : pick(m_camp.kinds);
        camp->f_touxiang = "JianZhu";

        // The colour tags run across the pieces: rumourOpening opens the first, which is closed
        // here after the name, and the second, opened here, is closed at the start of
        // rumourEnding. Changing one piece means checking the others.
        const QString rumour = m_camp.rumourOpening + camp->f_xing + camp->f_ming + "</color>在<color=#A0373AFF>" +
                               enumName(place->f_didian) + place->f_chnname + m_camp.rumourEnding;
        const Row<M_ShiJian> row = createRow(m_camp.label, rumour, m_camp.years);
        row->f_missiontarget = camp->f_name;
        // The picture and the position are drawn now and kept in the row, because the run they
        // belong to is created only when build is called, which may be years later.
        row->f_strparam2 = pick(m_camp.pictures);
        row->f_intparam1 = area.pos;
    }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        // The run found here may belong to something else. hasfuben reports any run at all, while
        // iscurrentfuben is true only if its name is the one that build stored in f_strparam1.
        const Row<M_FuBen> run = GameFuBen::current();
        QVariantMap variables{{m_camp.nameVariable, npc->f_xing + npc->f_ming},
                              {"hasfuben", bool(run)},
                              {"iscurrentfuben", run && run->f_name == shiJian()->f_strparam1},
                              stepEntry(LIUNIAN_STEP(Opening))};
        if (run)
            variables["currentfuben"] = run->f_showname;
        openConversation(info, m_camp.conversation, variables);
    }

    void enter() { ask<posts::ShowDungeonPage>(); }

    // The row is only marked here, not deleted. It stays until nextYear, which calls expire on
    // finished rows too before it removes them.
    void finish()
    {
        clearStage();
        shiJian()->f_isfinish = true;
        DB::Save();
    }

    void spareThePeople()
    {
        GameResult::Begin();
        // The gain is added whatever its size, but a result line appears only from 1 upwards, so a
        // gain of 0 passes without a word.
        const int gain = XiaYi(hero(), true, 8, 0.25f);
        hero()->f_xiayi += gain;
        if (gain >= 1)
            GameResult::Append("侠义值 +" + QString::number(gain), ResultType::GOOD);
    }

    void seizeTheTreasure()
    {
        GameResult::Begin();
        // XiaYi's result is treated as a positive amount to take away, so it is subtracted here
        // and the minus sign is written into the text by hand.
        const int loss = XiaYi(hero(), false, 8, 0.25f);
        hero()->f_xiayi -= loss;
        if (loss >= 1)
            GameResult::Append("侠义值 -" + QString::number(loss), ResultType::BAD);
    }

    void goOnWithTheRun() { GameFuBen::PlayBack(EventMsg("DongChangBOSS10", true)); }

    // This follows the link from the run back to the affair's row, and is false when there is no
    // run. passYear and expire rely on it to leave a run of another origin alone.
    bool ownsTheRun() const
    {
        const Row<M_FuBen> run = GameFuBen::current();
        return run && run->f_yuanid == shiJian()->f_name;
    }

    // build gives the run the row's f_qixian as it stands at that moment. From then on the run has
    // a count of its own, which has to be lowered here each year.
    void passYear() override
    {
        if (ownsTheRun())
            --GameFuBen::current()->f_qixian;
    }

    void clearStage() override { Delete(character(), true); }

    // The run is ended first because ownsTheRun reads the affair's row, which must still be there
    // to compare with.
    void expire() override
    {
        if (ownsTheRun())
            GameFuBen::FuBenEnd(false);
        AffairClass::expire();
    }

    // Does nothing while any run is going on or when the camp's character is gone, so a repeated
    // message cannot build a second dungeon. The rooms are all created before FuBenStart, and the
    // save comes last so that it includes the link to the run.
    void build()
    {
        const Row<M_Npc> camp = character();
        if (GameFuBen::isRunning() || !camp)
            return;
        const QString name = camp->f_xing + camp->f_ming;
        const Row<M_ShiJian> row = shiJian();
        const Row<M_FuBen> run = GameFuBen::createRun({name, m_camp.keyPrefix + "结束", FuBenYuan::Affair, row->f_name,
                                                       row->f_qixian, row->f_strparam2, row->f_intparam1});
        // Strength and agility are read once, so every room is scaled from the same numbers.
        const int g = hero()->f_gongli;
        const int s = hero()->f_shenfa + hero()->f_shenfa_plus;
        // A stronghold's name already ends in its kind, and the kind is added again to form the
        // noun: 天狼门 gives 天狼门门徒, 天狼寨 gives 天狼寨寨众. The depot simply gives 东厂侍卫.
        const QString guards =
            m_camp.isDepot ? name + "侍卫" : name + camp->f_ming + (camp->f_ming == "门" ? "徒" : "众");
        using Build = void (*)(RoomParam&);
        // power is a share of the hero's f_gongli: with 200, a power of 0.65 sets 130. A power of
        // 0 leaves the value out altogether, as the rest rooms do. withAgility also names the
        // opponents, so the two always come together.
        const auto room = [&](int index, Build make, RoomType type, float power, bool withAgility, bool noDodge) {
            RoomParam param;
            param.roomType = type;
            param.setFubenName(name);
            param.setIndex(index);
            if (power > 0)
                param.intParams["gongli"] = roundToInt(float(g) * power);
            if (withAgility) {
                param.intParams["shenfa"] = s;
                param.strParams["duishou"] = guards;
            }
            if (noDodge)
                param.intParams["canskip"] = -1;
            // A random maker receives the parameters by reference and builds the room itself; a
            // null one means that the plain room of the given type is created.
            if (make)
                make(param);
            else
                GameFuBen::CreateRoom(type, param);
            return param;
        };
        const Build jiGuan = GameFuBen::RandomJiGuanRoom;
        const Build battle = GameFuBen::RandomBattleRoom;
        const Build normal = GameFuBen::RandomNormalRoom;
        // The last room takes the hero's full strength, where the rooms before it stop at 0.85 or
        // 0.9 of it. Only the depot's boss is also given the hero's agility.
        const auto boss = [&](int index, RoomType type) {
            RoomParam param;
            param.setFubenName(name);
            param.setIndex(index);
            param.intParams["gongli"] = g;
            param.strParams["duishou"] = name + "高手";
            if (m_camp.isDepot) {
                param.intParams["shenfa"] = s;
                param.strParams["touling"] = name == "锦衣卫" ? "指挥使" : "厂公";
            }
            GameFuBen::CreateRoom(type, param);
        };
        // Indices run from 0 without a gap and strength rises with them. For a hero with 200, the
        // depot's fights go 100, 130, 150, 170 and then 200 for the boss; the stronghold's go 100,
        // 120, 140, 160, 180 and 200.
        if (m_camp.isDepot) {
            room(0, nullptr, RoomType::山门, 0.5f, true, false);
            room(1, battle, RoomType::战斗房, 0.65f, true, true);
            room(2, normal, RoomType::战斗房, 0.75f, true, false);
            room(3, jiGuan, RoomType::机关房, 0.85f, true, false);
            room(4, nullptr, RoomType::休息房, 0, true, false);
            boss(5, RoomType::东厂BOSS房);
        } else {
            room(0, nullptr, RoomType::山门, 0.5f, true, false);
            room(1, jiGuan, RoomType::机关房, 0.6f, true, false);
            room(2, battle, RoomType::战斗房, 0.7f, true, true);
            room(3, nullptr, RoomType::休息房, 0, false, false);
            room(4, normal, RoomType::战斗房, 0.8f, true, false);
            room(5, normal, RoomType::战斗房, 0.9f, true, true);
            room(6, nullptr, RoomType::休息房, 0, true, false);
            boss(7, RoomType::山寨BOSS房);
        }
        // meet compares this with the current run's name to tell the camp's own dungeon from
        // another.
        row->f_strparam1 = run->f_name;
        GameFuBen::FuBenStart();
        ask<posts::ShowDungeonPage>();
        DB::Save();
    }

    Camp m_camp;
    Keys m_keys;
};

// Any of the names may meet any of the three kinds, so 七煞寨, 七煞门 and 七煞帮 are all possible. The 9 is
// the weight and the 5 the years.
const AffairKind<A_Camp>
    stronghold(AffairType::山寨, Camp{"山寨",
                                      9,
                                      5,
                                      {"七煞", "天狼", "长乐", "残月", "凤尾", "无量", "龙神", "金乌", "青竹", "白骨",
                                       "冲霄", "夜叉", "玄冥", "勾魂", "天蚕", "狂狮", "五虎", "金沙", "黑风", "飞鹰",
                                       "巨熊", "紫鲸", "狮吼", "玄微", "合欢", "绝天", "冥河", "寒阴"},
                                      {"寨", "门", "帮"},
                                      {"fuben01", "fuben02", "fuben04"},
                                      "近年来<color=#A0373AFF>",
                                      "</color>附近大张旗鼓，招兵买马，成为了江湖上一股不可小觑的势力。",
                                      "A_ShanZhai",
                                      "shanzhai",
                                      "山寨",
                                      false});

// Weighs 6 against the stronghold's 9 and is given one year less. The empty braces are the kinds:
// a value there would be appended to 东厂 or 西厂.
const AffairKind<A_Camp> depot(AffairType::东厂,
                               Camp{"东厂",
                                    6,
                                    4,
                                    {"东厂", "西厂"},
                                    {},
                                    {"fuben03"},
                                    "传闻<color=#A0373AFF>",
                                    "</color>一带设营，胡作非为，作威作福，让周遭的百姓胆战心惊，惶惶不可终日。",
                                    "A_DongChang",
                                    "dongchang",
                                    "东厂",
                                    true});

} // namespace
} // namespace liunian
