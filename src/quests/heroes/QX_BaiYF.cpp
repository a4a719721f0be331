// 白羽飞's story, in four chapters: the letter that calls him to the road of the dead with news of the master who
// vanished when he was fifteen, the gang that was paid to waylay that master, the snow where the master lies, and the
// manor whose lord killed him. The gang and the manor are dungeons, whose last rooms play the chapters' scenes. His
// enemies wait until he is forty-eight; from then on a hired killer comes for him every year.

#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "encounters/dungeons/GameFuBen.h"
#include "encounters/minigames/LittleGame.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/posts.h"
#include "life/GongLi.h"
#include "life/ShangBing.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/power_windows.h"
#include "persistence/DB.h"
#include "persistence/ID.h"
#include "quests/heroes/hero_chapter.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int lastAge = 48;
constexpr int firstTerm = 20;
// He was fifteen when the master vanished.
constexpr int vanishedAtAge = 15;
const QString termMessage = "侠客BYF超时";
// The step of the manor's conversation at which the killer of the year's end speaks, in whichever chapter he comes.
constexpr int assassinStep = 10;
const QString assassinKey = "BYFCIKE";

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

QVariantMap names()
{
    return {{"jiuyao", ToShowString(MenPai::青龙会)},
            {"zhujueming", GetNiCheng(hero())},
            {"zhujuexing", hero()->f_xing},
            {"nianqian", hero()->f_old - vanishedAtAge}};
}

// Who stands for a chapter's scene: a place, or a messenger of the gang.
Row<M_Npc> makeGiver(const char* area, const QString& xing, const QString& ming, const char* portrait)
{
    const Row<M_Npc> giver = M_Npc::NewEntity();
    giver->f_name = ID::create();
    giver->f_isescape = false;
    giver->f_type = JueSeType::任务互动橙;
    giver->f_sex = Sex::男;
    giver->f_area = area;
    giver->f_xing = xing;
    giver->f_ming = ming;
    giver->f_touxiang = portrait;
    return giver;
}

// Every killer left from an earlier year, whether his scene was quit or the game closed before the fight.
void clearAssassins()
{
    while (const Row<M_Npc> left = npc(assassinKey))
        Delete(left, /*isDeleteWugong=*/true);
}

// Every chapter answers the end of the years alike: a killer half as strong again as the hero comes at the year's
// end. If none can be made the year simply goes on.
class BaiYFChapter : public HeroChapter {
public:
    explicit BaiYFChapter(QuestPlot plot) : HeroChapter(withAssassin(std::move(plot))) {}

protected:
    void describe(const QuestStage&, QuestDialogueInfo& info) const override { info.variables.insert(names()); }

    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables.insert(names());
    }

    // Every chapter hears the end of the years; each adds keys of its own.
    const Keys& storyKeys() const override
    {
        static const Keys table{{termMessage, &BaiYFChapter::sendAssassin, SentBy::Game},
                                {termMessage + "战斗开始", &BaiYFChapter::fightAssassin},
                                {termMessage + "战斗", &BaiYFChapter::afterAssassinFight, SentBy::Game}};
        return table;
    }

    void afterAssassinFight(const QuestMsg& msg) const { afterAssassin(msg.boolParam); }

    // The chapter is over: its giver goes, with its arts, and so does its row.
    void close()
    {
        Delete(giver(), /*isDeleteWugong=*/true);
        end();
    }

    // The chapter's dungeon, built once: nothing while any run stands, the gang's camps' included.
    void openDungeon(const FuBenPlan& plan, const QString& guards, const std::vector<PlannedRoom>& rooms) const
    {
        if (!GameFuBen::createRun(plan))
            return;
        GameFuBen::buildRooms(plan.showname, guards, rooms);
        GameFuBen::openRun();
    }

    // The conversation at the giver says whether a run stands, and whether it is this chapter's.
    void describeDungeon(QuestDialogueInfo& info) const
    {
        const Row<M_FuBen> run = GameFuBen::current();
        info.variables["iscurrentfuben"] = run && !run->f_name.isEmpty();
        info.variables["isownfuben"] = run && run->f_yuanid == renwu()->f_name;
    }

    // A fight in the dungeon starts at the run's state.
    static int runState()
    {
        const Row<M_FuBen> run = GameFuBen::current();
        return std::max(1, run ? run->f_zhuangtai : 100);
    }

    // The boss room waits in its conversation node until the chapter's scene is over.
    static void resumeRoom(const QString& node)
    {
        GameFuBen::PlayBack(EventMsg(node, true));
        DB::Save();
    }

private:
    static QuestPlot withAssassin(QuestPlot plot) { return plot; }

    void sendAssassin() const
    {
        clearAssassins();
        const Row<M_NpcGongLi> model = drawTemplate(PowerWindow::around(hero()->f_gongli, 1.25f, 1.75f));
        if (!model)
            return;
        const Row<M_Npc> killer = createNPC(model, assassinKey);
        killer->f_xing = "刺";
        killer->f_ming = "客";
        killer->f_touxiang = "NV_黑衣人";
        killer->f_area.clear();
        killer->f_type = JueSeType::任务NPC红;
        QVariantMap variables = names();
        setMissionStep(variables, LIUNIAN_STEP(assassinStep));
        GameDialogue::StartConversation(killer, {"ZX_BaiYF04", variables});
    }

    void fightAssassin() const
    {
        const Row<M_Npc> killer = npc(assassinKey);
        if (!killer)
            return resumeYear(ZhuJue::PromotionStep);
        ScenesParam::IsDeadBattle() = true;
        GameBattle::Quest_1v3(killer, termMessage + "战斗");
    }

    static void afterAssassin(bool isWin)
    {
        if (!isWin)
            return endLife();
        clearAssassins();
        resumeYear(ZhuJue::PromotionStep);
    }
};

// The letter calls him to 黄泉路. At the top of a cliff two men of a gang wait for him; a swordsman in white steps in
// after the fight, tries his blade, and teaches him an art whose meridians run the wrong way. He wakes in the house of
// a gang's hall master, with a face that is no longer his own.
enum AppointmentStep { Cliff = 1, Summit, Stranger, Lesson, Waking };

QuestPlot appointmentPlot()
{
    return {.conversation = "ZX_BaiYF01",
            .stages = {{0, "opening"},
                       {Cliff, "cliff", Visit::Giver, /*asEntry=*/false},
                       {Summit, "summit"},
                       {Stranger, "stranger"},
                       {Lesson, "lesson"},
                       {Waking, "waking"}},
            .fights = {
                {.start = "侠客BYF01战斗1开始",
                 .returnKey = "侠客BYF01战斗1",
                 .after = Stranger,
                 .costsEffort = false,
                 .isDeadly = true},
                {.start = "侠客BYF01战斗2开始", .returnKey = "侠客BYF01战斗2", .after = Lesson, .costsEffort = false}}};
}

class QX_BaiYF01 : public BaiYFChapter {
public:
    QX_BaiYF01() : BaiYFChapter(appointmentPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> cliff = makeGiver("hmy_sy", "悬", "崖", "XuanYa");
        createChapter(request.questType, "酆都之约", firstTerm, "前往" + markedPlace("hmy_sy") + "赴约。", 8400, cliff,
                      termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        if (fight.after == Stranger)
            return {npc("申老二"), npc("屠老三")};
        return {npc("柳如风")};
    }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return npc("柳如风"); }

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BYF01跳上悬崖", &QX_BaiYF01::climbTheCliff},
            {"侠客BYF01跳上悬崖结果", &QX_BaiYF01::afterTheClimb, SentBy::Game},
            {"侠客BYF01学武", &QX_BaiYF01::learnTheArt},
            {"侠客BYF01P5", &QX_BaiYF01::faint},
            {"侠客BYF01P5GO", &QX_BaiYF01::wake, SentBy::Game},
            {"侠客BYF01结束", &QX_BaiYF01::close},
        };
        return table;
    }

    void climbTheCliff()
    {
        LittleGames::openNumberedButtons("lg3_back1", {{4, 6}, {5, 6.5f}},
                                         ScenesParam::BattleInfo(BattleType::任务, nullptr, "侠客BYF01跳上悬崖结果"));
    }

    void afterTheClimb(const QuestMsg& msg)
    {
        --hero()->f_xingdongli;
        if (msg.boolParam)
            tell(LIUNIAN_STEP(Summit), nullptr, names());
    }

    void learnTheArt() { teachArt("小无相功", 9, 20, 0); }

    void faint() { ShangBing::blackout(BattleType::任务, "侠客BYF01P5GO"); }

    void wake()
    {
        // From now on the hero wears the face he woke with.
        hero()->f_zhuxian_point = 1;
        tell(LIUNIAN_STEP(Waking), npc("上官金鹏1"), names());
    }
};

// The gang's lair in the dead wood. In its back hall the second brother hangs bound for his failure; the eldest comes
// to finish him, and the youngest, once the eldest is dead, tells who paid them and for what.
enum LairStep { Messenger = 1, Confession };

QuestPlot lairPlot()
{
    return {
        .conversation = "ZX_BaiYF02",
        .stages = {{Messenger, "messenger", Visit::Giver, /*asEntry=*/false, /*shown=*/0}, {Confession, "confession"}},
        .fights = {
            {.start = "侠客BYF02战斗开始", .returnKey = "侠客BYF02战斗", .after = Confession, .isDeadly = true}}};
}

class QX_BaiYF02 : public BaiYFChapter {
public:
    QX_BaiYF02() : BaiYFChapter(lairPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> messenger = makeGiver("mj_wdl", ToShowString(MenPai::青龙会), "帮众", "NV_帮众");
        createChapter(request.questType, "血洗黑虎门", yearsUntilAge(lastAge),
                      "前往" + markedPlace("mj_wdl") + "剿灭黑虎门。", 20000, messenger, termMessage);
        renwu()->f_intparam1 = 0;
        renwu()->f_strparam1 = messenger->f_name;
    }

private:
    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        BaiYFChapter::describe(stage, info);
        describeDungeon(info);
    }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {npc("沙老大")}; }
    int strengthOf(const QuestFight&) const override { return runState(); }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return npc("屠老三"); }

    using enum PlannedRoom::Draw;

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BYF02开始副本", &QX_BaiYF02::openLair},
            {"侠客BYF02进入副本", &QX_BaiYF02::enterLair},
            {"侠客BYF02获得武器", &QX_BaiYF02::takeTheWeapon},
            {"侠客BYF02结束", &QX_BaiYF02::closeAndResume},
        };
        return table;
    }

    void openLair()
    {
        openDungeon({.showname = "黑虎寨",
                     .finishcommand = "黑虎寨结束",
                     .yuan = FuBenYuan::Quest,
                     .yuanid = renwu()->f_name,
                     .img = "fuben02",
                     .pos = 2},
                    "黑虎寨寨众",
                    {{Fixed, RoomType::山门, 10000},
                     {Normal, {}, 12000},
                     {JiGuan, {}, 14000},
                     {Normal, {}, 15000},
                     {Battle, {}, 16000, true, /*noDodge=*/true},
                     {Normal, {}, 18000},
                     {Fixed, RoomType::休息房},
                     {Fixed, RoomType::白羽飞黑虎寨, 0, /*withGuards=*/false}});
    }

    void enterLair() { GameFuBen::showPage(); }

    void takeTheWeapon()
    {
        giveForged("冷月宝刀");
        GongLi::Count(hero());
        HeroChanged();
    }

    void closeAndResume()
    {
        close();
        resumeRoom("BYFHeiHu1");
    }
};

// The snow mountains, where two hired men dig for what the master carried; and the ice cave where he sat down to die,
// with his art, and a name, cut into the wall.
enum SnowStep { Foothills = 1, Cave, Survivor, Search };

QuestPlot snowPlot()
{
    return {
        .conversation = "ZX_BaiYF03",
        .stages = {{Foothills, "foothills", Visit::Giver, /*asEntry=*/false, /*shown=*/0},
                   {Search, "search", Visit::Nobody, true, /*shown=*/1},
                   {Cave, "cave"},
                   {Survivor, "survivor"}},
        .fights = {{.start = "侠客BYF03战斗开始", .returnKey = "侠客BYF03战斗", .after = Survivor, .isDeadly = true}}};
}

class QX_BaiYF03 : public BaiYFChapter {
public:
    QX_BaiYF03() : BaiYFChapter(snowPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> mountains = makeGiver("dl_dxs", "山", "脉", "XuanYa");
        createChapter(request.questType, "寻找师父", yearsUntilAge(lastAge),
                      "前往" + markedPlace("dl_dxs") + "搜寻师父下落。", 32000, mountains, termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {npc("孟飞"), npc("贺平")}; }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return npc("孟飞"); }

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BYF03P1", &QX_BaiYF03::hearTheStory},
            {"侠客BYF03学刀法", &QX_BaiYF03::learnTheBlade},
            {"侠客BYF03结束", &QX_BaiYF03::close},
        };
        return table;
    }

    void hearTheStory()
    {
        --hero()->f_xingdongli;
        tell(LIUNIAN_STEP(Search), nullptr, names());
    }

    void learnTheBlade()
    {
        teachArt("神刀斩", 9, 25, 0);
        tell(LIUNIAN_STEP(Cave), nullptr, names());
    }
};

// The manor on the lake: the lord and the three masters of the righteous sects who shared his spoils, the lord alone
// with a fan of peacock feathers, and the hall master who has waited all along for the hero to see them as they are.
// The manor's inner grounds tell their scenes at the steps between the chapter's own.
enum ManorStep { Gathering = 1, Pavilion = 1, Monk, Flight, LastWords, Offer, Assassin = assassinStep };

QuestPlot manorPlot()
{
    return {.conversation = "ZX_BaiYF04",
            .stages = {{Gathering, "gathering", Visit::Giver, /*asEntry=*/false, /*shown=*/0},
                       {Monk, "monk"},
                       {LastWords, "last_words"},
                       {Assassin, "assassin"}},
            .fights = {
                {.start = "侠客BYF04战斗1开始",
                 .returnKey = "侠客BYF04战斗1",
                 .sides = Sides::Armies,
                 .after = Monk,
                 .isDeadly = true},
                {.start = "侠客BYF04战斗2开始", .returnKey = "侠客BYF04战斗2", .after = LastWords, .isDeadly = true}}};
}

class QX_BaiYF04 : public BaiYFChapter {
public:
    QX_BaiYF04() : BaiYFChapter(manorPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> messenger = makeGiver("gs_yzw", ToShowString(MenPai::青龙会), "帮众", "NV_帮众");
        createChapter(request.questType, "万柳庄雪恨", yearsUntilAge(lastAge),
                      "前往" + markedPlace("gs_yzw") + "挑战" + marked("万柳山庄") + "，为师父报仇。", 55000, messenger,
                      termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        BaiYFChapter::describe(stage, info);
        describeDungeon(info);
    }
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        if (fight.after == LastWords)
            return {npc("柳如风")};
        const Row<M_Npc> guest = npc("白羽飞武林高手");
        return {npc("柳如风"), npc("灵山上人"), npc("古道长"), npc("华非凡"), guest, guest, guest};
    }
    int strengthOf(const QuestFight& fight) const override { return fight.after == Monk ? runState() : 100; }
    Row<M_Npc> speakerAfter(const QuestFight& fight, bool, const Row<M_Npc>&) const override
    {
        return npc(fight.after == Monk ? "灵山上人" : "柳如风");
    }

    // Before the last duel the lord takes up a new fan of peacock feathers, forged at its best.
    void prepare(const QuestFight& fight) override
    {
        const Row<M_Npc> lord = npc("柳如风");
        const Row<M_PeiFang> recipe = recipeOf("孔雀翎");
        if (fight.after != LastWords || !lord || !recipe)
            return;
        const Row<M_XingNang> fan = CreateZhuangBei(recipe, ShengChanResultType::大成功);
        fan->f_juesename = lord->f_name;
        const Row<M_XingNang> held =
            lord->f_wq_uid.isEmpty() ? nullptr : M_XingNang::FindEntity([&](const M_XingNang& item) {
                return !item.f_uid.isEmpty() && item.f_uid == lord->f_wq_uid;
            });
        ChangeZhuangBei(lord, held, fan);
        lord->f_wq_uid = fan->f_uid;
        fan->f_iseuipped = true;
        GongLi::Count(lord);
    }

    using enum PlannedRoom::Draw;

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BYF04开始副本", &QX_BaiYF04::openManor},
            {"侠客BYF04进入副本", &QX_BaiYF04::enterManor},
            {"侠客BYF04P3", &QX_BaiYF04::faceTheMaster},
            {"侠客BYF04P5", &QX_BaiYF04::afterTheMaster},
            {"侠客BYF04结束", &QX_BaiYF04::finish},
            {"BYFWanLiu1", &QX_BaiYF04::meetInThePavilion, SentBy::Game},
            {"BYFWanLiu5", &QX_BaiYF04::watchHimFlee, SentBy::Game},
            {"BYFWanLiu7", &QX_BaiYF04::hearTheOffer, SentBy::Game},
        };
        return table;
    }

    // The manor's rooms, as the hero reaches each: scenes of the chapter's conversation between its own steps.
    void meetInThePavilion() const { openScene(LIUNIAN_STEP(Pavilion), npc("柳如风")); }
    void watchHimFlee() const { openScene(LIUNIAN_STEP(Flight), npc("柳如风")); }
    void hearTheOffer() const { openScene(LIUNIAN_STEP(Offer), npc("上官金鹏2")); }

    static void openScene(ConversationStep step, const Row<M_Npc>& speaker)
    {
        QVariantMap variables = names();
        setMissionStep(variables, step);
        GameDialogue::StartConversation(speaker, {"ZX_BaiYF04", variables});
    }

    KindScript script() const override
    {
        KindScript script = BaiYFChapter::script();
        script.steps << ScriptStep{"pavilion", Pavilion} << ScriptStep{"flight", Flight} << ScriptStep{"offer", Offer};
        return script;
    }

    void openManor()
    {
        openDungeon({.showname = "万柳山庄",
                     .finishcommand = "万柳山庄结束",
                     .yuan = FuBenYuan::Quest,
                     .yuanid = renwu()->f_name,
                     .img = "fuben01",
                     .pos = 1},
                    "万柳山庄家丁",
                    {{Fixed, RoomType::山门, 27500},
                     {JiGuan, {}, 33000},
                     {Normal, {}, 35750},
                     {Battle, {}, 38500},
                     {Fixed, RoomType::休息房, 0, /*withGuards=*/false},
                     {Normal, {}, 44000},
                     {Battle, {}, 46750, true, /*noDodge=*/true},
                     {Normal, {}, 49500},
                     {Fixed, RoomType::休息房},
                     {Fixed, RoomType::白羽飞万柳山庄, 0, /*withGuards=*/false}});
    }

    void enterManor() { GameFuBen::showPage(); }

    void faceTheMaster() { resumeRoom("BYFWanLiu1"); }

    void afterTheMaster() { resumeRoom("BYFWanLiu5"); }

    void finish() { clear(); }
};

const QuestKind<QX_BaiYF01> first(QuestType::侠客_白羽飞1);
const QuestKind<QX_BaiYF02> second(QuestType::侠客_白羽飞2);
const QuestKind<QX_BaiYF03> third(QuestType::侠客_白羽飞3);
const QuestKind<QX_BaiYF04> fourth(QuestType::侠客_白羽飞4);

} // namespace
} // namespace liunian
