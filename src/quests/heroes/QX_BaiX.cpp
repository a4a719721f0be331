// 白湘's story, in three chapters: in the capital she finds 仲络玄, her father's sworn friend, who helps her beat off
// the gang that burnt her home and sends her into seclusion with the family sword; she wins back a stolen manual for
// the lady who will lend it; and at the blood pool in the desert she gives the sword its chill again, and learns who
// her friend is. The years run to her twenty-eighth: by then the gang has found her, and she lays the sword down.

#include "dialogue/GameDialogue.h"
#include "encounters/cast.h"
#include "encounters/minigames/LittleGame.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/GongLi.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "martial/art_training.h"
#include "martial/self_made_art.h"
#include "persistence/ID.h"
#include "quests/heroes/hero_chapter.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

constexpr int lastAge = 28;
const QString termMessage = "侠客BX超时";
// The step of the last chapter's conversation at which, the term run out, the story is told as too late.
constexpr int tooLate = 10;
const QString swordKey = "白湘青冥剑";
const QString manualArt = "九阴真经";
const QString firstFriend = "王阁翎1"; // 仲络玄 as she first meets him.
const QString unmasked = "王阁翎2";    // 仲络玄 at the pool.
const QString spy = "白湘青龙会探子";
const QString lender = "王雨烟";  // 丁雪如.
const QString thief = "天竺国师"; // The prince of 车迟.

// The sword's attack once its chill is back, and what it had before.
constexpr int cooledAttack = 250;
constexpr int heirloomAttack = 115;
constexpr int poolPower = 17500;

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

Row<M_XingNang> sword()
{
    return M_XingNang::GetEntity(swordKey);
}

QString swordName()
{
    const Row<M_XingNang> heirloom = sword();
    return heirloom && !heirloom->f_showname.isEmpty() ? heirloom->f_showname : QStringLiteral("墨玉剑");
}

// The manual that 丁雪如 lends is the one that teaches this art, and goes by its name.
QString manualName()
{
    const Row<M_GWuGong> art = M_GWuGong::GetEntity(manualArt);
    return art ? art->f_chnname : manualArt;
}

QString placeOf(const char* area)
{
    return marked(placeAndDistrict(M_Area::GetEntity(QString(area))));
}

void placeAt(const Row<M_Npc>& who, const char* area)
{
    if (!who)
        return;
    who->f_type = JueSeType::任务NPC橙;
    who->f_area = area;
    who->f_isescape = false;
}

void sendAway(const Row<M_Npc>& who)
{
    if (who) {
        who->f_isescape = true;
        who->f_area.clear();
    }
}

bool isWieldingSword()
{
    const Row<M_XingNang> heirloom = sword();
    if (!heirloom || heirloom->f_juesename != heroKey || heirloom->f_uid.isEmpty())
        return false;
    return hero()->f_wq1_uid == heirloom->f_uid || hero()->f_wq2_uid == heirloom->f_uid;
}

// The names the scripts show: the gang, the sword, the manual.
QVariantMap names()
{
    return {{"bangpai", ToShowString(MenPai::青龙会)}, {"jian", swordName()}, {"jingshu", manualName()}};
}

// Every chapter answers the end of the years alike: 仲络玄 brings word that the gang has found her.
class BaiXiangChapter : public HeroChapter {
public:
    explicit BaiXiangChapter(QuestPlot plot) : HeroChapter(withTerm(std::move(plot))) {}

protected:
    void describe(const QuestStage&, QuestDialogueInfo& info) const override
    {
        info.variables.insert(names());
        info.variables["yisheng"] = hasWon();
    }

    // A chapter's fight is to the death: once won, a life closed in the scene after it does not fight it again.
    void settle(const QuestFight& fight, bool isWin, const Row<M_Npc>& foe, QVariantMap& variables) override
    {
        if (isWin)
            renwu()->f_intparam1 = 1;
        variables.insert(names());
        won(fight, isWin, foe);
    }

    bool hasWon() const { return renwu()->f_intparam1 == 1; }

    virtual void won(const QuestFight&, bool, const Row<M_Npc>&) {}

    // Every chapter hears that the term has run out; each adds keys of its own.
    const Keys& storyKeys() const override
    {
        static const Keys table{{termMessage, &BaiXiangChapter::hearTimeIsUp, SentBy::Game},
                                {termMessage + "结束", &BaiXiangChapter::retire}};
        return table;
    }

    void hearTimeIsUp() const
    {
        QVariantMap variables = names();
        setMissionStep(variables, LIUNIAN_STEP(tooLate));
        GameDialogue::StartConversation(npc(firstFriend), {"ZX_BaiX03", variables});
    }

    void retire() const { endLife(); }

    void tellWithNames(ConversationStep step, const Row<M_Npc>& speaker, QVariantMap variables = {}) const
    {
        variables.insert(names());
        tell(step, speaker, variables);
    }

private:
    static QuestPlot withTerm(QuestPlot plot) { return plot; }
};

// The hero's own sword art, grown from the sword that she was taught as a girl: known at once at its top level.
void makeOwnSwordArt()
{
    const Row<M_GWuGong> model = M_GWuGong::GetEntity(QString("一炁化三清"));
    if (!model)
        return;
    const Row<M_GWuGong> art = model.Duplicate();
    art->f_name = ZiChuang::m_zuChuangName;
    art->f_chnname = ZiChuang::randomName(BingQiType::剑);
    art->f_liansuo_fg2 = LianSuo_FG::无;
    art->f_buff2 = BuffType::NO;
    art->f_bufftarget2 = BuffTarget::Target;
    art->f_huodefangfa = "自创武功";
    art->f_iszichuang = true;
    art->f_liansuo_mp = LianSuo_MP::江湖;
    art->f_liansuo_fg1 = LianSuo_FG::灵动;

    const Row<M_ZiChuangWuGong> record = M_ZiChuangWuGong::NewEntity();
    record->f_name = ID::create();
    record->f_wugongname = art->f_name;
    record->f_arealock = record->f_bufflock = record->f_fenggelock = false;
    record->f_percent = 48;
    record->f_gailiangkongjian = 12;
    for (int lv = 0; lv <= topArtLevel; ++lv) {
        const Row<M_GWuGongDetail> level = M_GWuGongDetail::NewEntity();
        level->f_name = ID::create();
        level->f_wugongname = art->f_name;
        level->f_lv = lv;
        level->f_xiulianexp = 0;
        level->f_maxexp = 0;
    }
    ZiChuang::countRare(*record, *art);
    art->f_buff1 = BuffType::NO;
    art->f_bufftarget1 = BuffTarget::Target;
    ZiChuang::countWeili(*record, *art);
    const Row<M_JSWugong> known = addKnownArt(heroKey, *art, topArtLevel);
    known->f_maxlv = topArtLevel;

    constexpr int cultivation = 20;
    hero()->f_wuxuexiuwei = std::min(hero()->f_wuxuexiuwei + cultivation, 100);
    GameResult::Begin();
    GameResult::Append("领悟出剑法「" + art->f_chnname + "」", ResultType::GOOD);
    GameResult::Append("武学修为 +" + QString::number(cultivation), ResultType::GOOD);
    GongLi::Count(hero());
}

// In the capital: 仲络玄 and she beat off the gang's spies together; he tells her what the sword lacks, and she goes
// into seclusion to make a sword art of her own.
QuestPlot capitalPlot()
{
    return {.conversation = "ZX_BaiX01",
            .stages = {{0, "opening"}, {1, "lane", Visit::Giver, /*asEntry=*/false}, {2, "beaten"}, {3, "seclusion"}},
            .fights = {{.start = "侠客BX01战斗开始",
                        .returnKey = "侠客BX01战斗",
                        .sides = Sides::WithAlly,
                        .after = 2,
                        .isDeadly = true}}};
}

class QX_BaiX01 : public BaiXiangChapter {
public:
    QX_BaiX01() : BaiXiangChapter(capitalPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> friendly = npc(firstFriend);
        placeAt(friendly, "ly_lzx");
        GameResult::Begin();
        if (const Row<M_XingNang> heirloom = sword()) {
            heirloom->f_juesename = heroKey;
            heirloom->f_iseuipped = false;
            heirloom->f_redpoint = true;
            GameResult::Append("获得了「" + swordName() + "」", ResultType::GOOD);
        }
        createChapter(request.questType, swordName(), 10,
                      "前往" + placeOf("ly_lzx") + "寻找" + marked(fullName(friendly)) + "。", 7000, friendly,
                      termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    Row<M_Npc> standIn(const QuestStage&) const override { return giver(); }
    Row<M_Npc> allyOf(const QuestFight&) const override { return giver(); }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        const Row<M_Npc> scout = npc(spy);
        return {scout, scout, scout};
    }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return giver(); }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        BaiXiangChapter::describe(stage, info);
        // Closed after her seclusion, the life finds her art made: the lane only leads on.
        info.variables["zichuang"] = bool(ZiChuang::record());
    }

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客BX01闭关", &QX_BaiX01::goIntoSeclusion}, {"侠客BX01结束", &QX_BaiX01::close}};
        return table;
    }

    void goIntoSeclusion()
    {
        // Heard again after a reload, the art that she made stands: the story only goes on.
        if (!ZiChuang::record())
            makeOwnSwordArt();
        hero()->f_zhuxian_point = std::max(hero()->f_zhuxian_point, 1);
        HeroChanged();
        tellWithNames(LIUNIAN_STEP(3), giver(), {{"jinian", ToChnNum(yearsUntilAge(lastAge))}});
    }

    void close()
    {
        sendAway(giver());
        end();
    }
};

// The manual: 丁雪如 would lend it, but the prince of 车迟 has stolen it; won back, it goes home, and she lets the hero
// read in it.
QuestPlot manualPlot()
{
    return {.conversation = "ZX_BaiX02",
            .stages = {{1, "borrow", Visit::Giver, /*asEntry=*/false},
                       {2, "thief", Visit::Anyone, /*asEntry=*/false},
                       {3, "recovered"},
                       {4, "returned", Visit::Giver, /*asEntry=*/false}},
            .fights = {{.start = "侠客BX02战斗开始",
                        .returnKey = "侠客BX02战斗",
                        .sides = Sides::WithCompanions,
                        .after = 3,
                        .isDeadly = true}}};
}

class QX_BaiX02 : public BaiXiangChapter {
public:
    QX_BaiX02() : BaiXiangChapter(manualPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> lady = Duplicate(npc(lender), ID::create());
        placeAt(lady, "gs_lhyd");
        if (const Row<M_Npc> prince = npc(thief))
            prince->f_type = JueSeType::任务NPC橙;
        createChapter(request.questType, manualName(), yearsUntilAge(lastAge),
                      "前往" + placeOf("gs_lhyd") + "向" + marked(fullName(lady)) + "借阅《" + manualName() + "》。",
                      9500, lady, termMessage);
        made(lady);
        renwu()->f_intparam1 = 0;
        renwu()->f_strparam1 = thief;
    }

private:
    bool isWanted(const QuestStage&, const M_Npc& who) const override { return who.f_name == renwu()->f_strparam1; }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {npc(renwu()->f_strparam1)}; }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override
    {
        return npc(renwu()->f_strparam1);
    }

    void won(const QuestFight&, bool isWin, const Row<M_Npc>&) override
    {
        if (!isWin)
            return;
        sendAway(npc(renwu()->f_strparam1));
        // The manual is in her hands once he is beaten: a life closed during the scene that follows still has the
        // lady to go back to.
        bringBack();
    }

    // The task becomes the way home, and the lady is at home again.
    void bringBack()
    {
        renwu()->f_detail = "前往" + placeOf("gs_lhyd") + "将秘籍归还" + marked(fullName(giver())) + "。";
        renwu()->f_step = LIUNIAN_STEP(4);
        renwu()->f_isnew = true;
        placeAt(giver(), "gs_lhyd");
    }

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BX02P2", &QX_BaiX02::sendForThePrince},
            {"侠客BX02P4", &QX_BaiX02::bringBack},
            {"侠客BX02传功", &QX_BaiX02::learnTheManual},
            {"侠客BX02结束", &QX_BaiX02::close},
        };
        return table;
    }

    void sendForThePrince()
    {
        sendAway(giver());
        if (const Row<M_Npc> prince = npc(renwu()->f_strparam1)) {
            prince->f_area = "sss_sm";
            prince->f_isescape = false;
        }
        renwu()->f_step = LIUNIAN_STEP(2);
        renwu()->f_isnew = true;
        renwu()->f_detail = "前往" + placeOf("sss_sm") + "找" + marked(fullName(npc(renwu()->f_strparam1))) +
                            "取回被盗的武功秘籍。（推荐功力" + marked("9500") + "。）";
    }

    void learnTheManual() { teachArt(manualArt, 3, 20, 3000); }

    void close()
    {
        if (const Row<M_Npc> prince = npc(renwu()->f_strparam1))
            prince->f_area.clear();
        end();
    }
};

// The blood pool: with the sword in hand and the strength to open the pool, she pours her breath into it; the sword
// takes its chill, and 仲络玄 shows what he came for.
QuestPlot poolPlot()
{
    return {.conversation = "ZX_BaiX03",
            .stages = {{0, "unarmed"},
                       {1, "pool", Visit::Giver, /*asEntry=*/false},
                       {2, "failed"},
                       {3, "unmasked"},
                       {4, "fallen"},
                       {tooLate, "too_late"}},
            .fights = {{.start = "侠客BX03战斗开始",
                        .returnKey = "侠客BX03战斗",
                        .after = 4,
                        .costsEffort = false,
                        .isDeadly = true}}};
}

class QX_BaiX03 : public BaiXiangChapter {
public:
    QX_BaiX03() : BaiXiangChapter(poolPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> friendly = npc(unmasked);
        placeAt(friendly, "gmd_bsht");
        createChapter(request.questType, "一剑霜寒", yearsUntilAge(lastAge),
                      "前往" + placeOf("gmd_bsht") + "恢复" + swordName() + "的寒气。", poolPower, friendly,
                      termMessage);
        renwu()->f_intparam1 = 0;
    }

    // Without the sword in hand he only tells her to bring it; with it, whether she is strong enough to open the pool.
    void Check(const Row<M_Npc>& who, QuestDialogueInfo& info) override
    {
        if (who->f_name != renwu()->f_faqijuese)
            return;
        // Once he is beaten, only the end of the scene is left, armed or not.
        const bool isArmed = isWieldingSword() || hasWon();
        openStep(
            info,
            {renwu()->f_renwuname, plot().conversation, isArmed ? ConversationStep::kept(step()) : LIUNIAN_STEP(0)},
            false, giver());
        info.variables.insert(names());
        if (!isArmed)
            return;
        const bool canOpen = hero()->f_gongli > poolPower - 1;
        info.variables["cantuikai"] = canOpen;
        info.variables["tishi"] = canOpen ? QString() : QString::number(poolPower) + "功力";
        // Closed after the pool, the life finds the sword cold already: he goes straight to what he came for.
        info.variables["hanqi"] = sword() && sword()->f_att >= cooledAttack;
        info.variables["yisheng"] = hasWon();
    }

private:
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {giver()}; }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return giver(); }

    const Keys& chapterKeys() const override
    {
        static const Keys table{
            {"侠客BX03入潭", &QX_BaiX03::enterThePool},
            {"侠客BX03入潭结束", &QX_BaiX03::afterThePool},
            {"侠客BX03结束", &QX_BaiX03::close},
        };
        return table;
    }

    void enterThePool()
    {
        LittleGames::openTimingBar("baix_jiantu", "注入真气", {D1, D2, D3},
                                   {BattleType::任务, nullptr, "侠客BX03入潭结束"}, "寒气入剑！");
    }

    void afterThePool(const QuestMsg& msg)
    {
        --hero()->f_xingdongli;
        if (msg.boolParam) {
            coolSword();
            tellWithNames(LIUNIAN_STEP(3), giver());
        } else {
            tellWithNames(LIUNIAN_STEP(2), giver());
        }
    }

    void close() { clear(); }

    // Sold or lost, the sword is not there to take the chill; the story goes on without it.
    static void coolSword()
    {
        const Row<M_XingNang> heirloom = sword();
        if (!heirloom)
            return;
        heirloom->f_att = cooledAttack;
        GongLi::Count(hero());
        GameResult::Begin();
        GameResult::Append("「" + swordName() + "」攻击+" + QString::number(cooledAttack - heirloomAttack),
                           ResultType::GOOD);
    }
};

const QuestKind<QX_BaiX01> first(QuestType::侠客_白湘1);
const QuestKind<QX_BaiX02> second(QuestType::侠客_白湘2);
const QuestKind<QX_BaiX03> third(QuestType::侠客_白湘3);

} // namespace
} // namespace liunian
