// 令狐浪's story, in four chapters: a bout with an old master in the gorge, the sword of a nameless old man at his
// former sect's gate, the rescue that takes him back into that sect, and the suit for 欧阳慕雪's hand. The years run
// to his thirty-ninth: past that, she is given to another, and his story ends there.

#include "dialogue/GameDialogue.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "encounters/cast.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/heroes/hero_chapter.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr int lastAge = 39;
const QString termMessage = "侠客LHL超时";
// The step of the last chapter's conversation at which, the term run out, the story is told as too late.
constexpr int tooLate = 10;
const QString companion = "闻天语";

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

void placeFor(const QString& key, JueSeType type, const char* area)
{
    if (const Row<M_Npc> who = npc(key)) {
        who->f_type = type;
        who->f_area = area;
        who->f_isescape = false;
    }
}

void sendAway(const QString& key)
{
    if (const Row<M_Npc> who = npc(key)) {
        who->f_isescape = true;
        who->f_area.clear();
    }
}

// Every chapter answers the end of the years alike: 闻天语 brings the news, and the story, and the life, end.
class LingHuChapter : public HeroChapter {
public:
    explicit LingHuChapter(QuestPlot plot) : HeroChapter(withTerm(std::move(plot))) {}

protected:
    QVariantMap names() const
    {
        return {{"huashan", ToShowString(MenPai::华山派)}, {"baituo", ToShowString(MenPai::白驼山)}};
    }

    void describe(const QuestStage&, QuestDialogueInfo& info) const override { info.variables.insert(names()); }

    void settle(const QuestFight&, bool, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables.insert(names());
    }

    // Every chapter hears that the term has run out; each adds keys of its own.
    const Keys& storyKeys() const override
    {
        static const Keys table{{termMessage, &LingHuChapter::hearTimeIsUp, SentBy::Game},
                                {termMessage + "结束", &LingHuChapter::retire}};
        return table;
    }

    void hearTimeIsUp() const
    {
        QVariantMap variables = names();
        setMissionStep(variables, LIUNIAN_STEP(tooLate));
        GameDialogue::StartConversation(npc(companion), {"ZX_LingHuL04", variables});
    }

    void retire() const { endLife(); }

private:
    static QuestPlot withTerm(QuestPlot plot) { return plot; }
};

// The bout in the gorge: 南宫翁 takes the measure of the drunkard's sword, and teaches him, won or lost, once he wins.
QuestPlot gorgePlot()
{
    return {.conversation = "ZX_LingHuL01",
            .stages = {{0, "opening"}, {1, "gorge", Visit::Giver, /*asEntry=*/false}, {2, "taught"}, {3, "beaten"}},
            .fights = {{.start = "侠客LHL01战斗开始", .returnKey = "侠客LHL01战斗", .after = 2, .afterLoss = 3}}};
}

class QX_LingHuL01 : public LingHuChapter {
public:
    QX_LingHuL01() : LingHuChapter(gorgePlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        const Row<M_Npc> master = npc("黄钟翁");
        placeFor(master->f_name, JueSeType::任务NPC橙, "gs_hg");
        if (const Row<M_Npc> friendly = npc(companion)) {
            friendly->f_isteammate = true;
            GameResult::Begin();
            GameResult::Append(fullName(friendly) + "成为了你的队友", ResultType::GOOD);
        }
        createChapter(request.questType, "比剑", 12,
                      "前往" + markedPlace("gs_hg") + "找" + marked(fullName(master)) + "学武。", 15000, master,
                      termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    Row<M_Npc> standIn(const QuestStage&) const override { return npc(companion); }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {giver()}; }
    Row<M_Npc> speakerAfter(const QuestFight&, bool isWin, const Row<M_Npc>&) const override
    {
        return isWin ? giver() : npc(companion);
    }

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客LHL01传功", &QX_LingHuL01::learnTheArt}, {"侠客LHL01结束", &QX_LingHuL01::close}};
        return table;
    }

    void learnTheArt() { teachArt("吸星大法", 6, 12, 2000); }

    void close()
    {
        sendAway(renwu()->f_faqijuese);
        end();
    }
};

// At the gate: a nameless old man who fights to the death before he will hand on his sword.
QuestPlot gatePlot()
{
    return {.conversation = "ZX_LingHuL02",
            .stages = {{1, "gate", Visit::Giver, /*asEntry=*/false}, {2, "legacy"}},
            .fights = {{.start = "侠客LHL02战斗开始", .returnKey = "侠客LHL02战斗", .after = 2, .isDeadly = true}}};
}

class QX_LingHuL02 : public LingHuChapter {
public:
    QX_LingHuL02() : LingHuChapter(gatePlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        // Made under a fixed key: whoever held it is removed first.
        const Row<M_NpcGongLi> model = M_NpcGongLi::GetEntity(QString("风轻云6"));
        const Row<M_Npc> oldMan = model ? createUnder(model, "神秘老人") : duplicateUnder(npc("风轻云"), "神秘老人");
        oldMan->f_xing = "神秘";
        oldMan->f_ming = "老人";
        placeFor(oldMan->f_name, JueSeType::任务NPC橙, "hs_sm");
        createChapter(request.questType, "传剑", yearsUntilAge(lastAge), "前往" + markedPlace("hs_sm") + "看望师父。",
                      22000, oldMan, termMessage);
        renwu()->f_intparam1 = 0;
        renwu()->f_strparam1 = oldMan->f_name;
    }

private:
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {giver()}; }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return giver(); }

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客LHL02传功", &QX_LingHuL02::learnTheArt}, {"侠客LHL02结束", &QX_LingHuL02::close}};
        return table;
    }

    void learnTheArt() { teachArt("独孤九剑", 9, 16, 3000); }

    void close()
    {
        Delete(npc(renwu()->f_strparam1), /*isDeleteWugong=*/true);
        end();
    }
};

// The sword valley: two men in black hold the sect's disciples; 慈清 takes him back into the sect.
QuestPlot valleyPlot()
{
    return {.conversation = "ZX_LingHuL03",
            .stages = {{1, "valley", Visit::Anyone, /*asEntry=*/false}, {2, "rescued"}},
            .fights = {{.start = "侠客LHL03战斗开始", .returnKey = "侠客LHL03战斗", .after = 2, .isDeadly = true}}};
}

class QX_LingHuL03 : public LingHuChapter {
public:
    QX_LingHuL03() : LingHuChapter(valleyPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        placeFor("慈清", JueSeType::任务NPC橙, "gs_zjg");
        placeFor("黑衣人1", JueSeType::任务NPC红, "gs_zjg");
        placeFor("黑衣人2", JueSeType::任务NPC红, "gs_zjg");
        createChapter(request.questType, "授剑", yearsUntilAge(lastAge),
                      "前往" + markedPlace("gs_zjg") + "营救" + ToShowString(MenPai::华山派) + "众人。", 30000,
                      npc("慈清"), termMessage);
        renwu()->f_intparam1 = 0;
        renwu()->f_strparam1 = "黑衣人1";
        renwu()->f_strparam2 = "黑衣人2";
    }

private:
    bool isWanted(const QuestStage&, const M_Npc& who) const override
    {
        return who.f_name == renwu()->f_faqijuese || who.f_name == renwu()->f_strparam1 ||
               who.f_name == renwu()->f_strparam2;
    }
    Row<M_Npc> standIn(const QuestStage&) const override { return npc(renwu()->f_strparam1); }
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        return {npc(renwu()->f_strparam1), npc(renwu()->f_strparam2)};
    }
    Row<M_Npc> speakerAfter(const QuestFight&, bool, const Row<M_Npc>&) const override { return giver(); }

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客LHL03授剑", &QX_LingHuL03::receiveTheSword},
                                {"侠客LHL03结束", &QX_LingHuL03::close}};
        return table;
    }

    void receiveTheSword()
    {
        hero()->f_menpai = MenPai::华山派;
        hero()->f_diwei = DiWei::嫡传弟子;
        giveForged("七星龙渊剑");
        hero()->f_wxexp += 4000;
        GameResult::Append("武学经验 +4000", ResultType::GOOD);
        GameResult::Append("重入" + ToShowString(MenPai::华山派) + "门下", ResultType::GOOD);
    }

    void close()
    {
        for (const QString& key : {renwu()->f_faqijuese, renwu()->f_strparam1, renwu()->f_strparam2})
            sendAway(key);
        end();
    }
};

// The suit at the manor: first the rival, then the father, both to the death.
QuestPlot suitPlot()
{
    return {.conversation = "ZX_LingHuL04",
            .stages = {{1, "suit", Visit::Anyone, /*asEntry=*/false},
                       {3, "rival_beaten"},
                       {4, "consent"},
                       {tooLate, "too_late"}},
            .fights = {{.start = "侠客LHL04战斗1开始", .returnKey = "侠客LHL04战斗1", .after = 3, .isDeadly = true},
                       {.start = "侠客LHL04战斗2开始",
                        .returnKey = "侠客LHL04战斗2",
                        .after = 4,
                        .costsEffort = false,
                        .isDeadly = true}}};
}

class QX_LingHuL04 : public LingHuChapter {
public:
    QX_LingHuL04() : LingHuChapter(suitPlot()) {}

    void Create(const QuestInfo& request, QuestDialogueInfo&) override
    {
        placeFor("凌虚", JueSeType::任务NPC橙, "dl_btsz");
        placeFor("欧阳龙", JueSeType::任务NPC橙, "dl_btsz");
        createChapter(request.questType, "求亲", yearsUntilAge(lastAge),
                      "前往" + markedPlace("dl_btsz") + "向" + marked(fullName(npc("欧阳龙"))) + "求亲。", 44000,
                      nullptr, termMessage);
        renwu()->f_intparam1 = 0;
    }

private:
    bool isWanted(const QuestStage&, const M_Npc& who) const override
    {
        return who.f_name == "欧阳龙" || who.f_name == "凌虚";
    }
    Row<M_Npc> standIn(const QuestStage&) const override { return npc("欧阳龙"); }
    Rows<M_Npc> foesOf(const QuestFight& fight, const Row<M_Npc>&) const override
    {
        return {npc(fight.after == 3 ? "凌虚" : "欧阳龙")};
    }
    Row<M_Npc> speakerAfter(const QuestFight& fight, bool, const Row<M_Npc>&) const override
    {
        return npc(fight.after == 3 ? "凌虚" : "欧阳龙");
    }

    const Keys& chapterKeys() const override
    {
        static const Keys table{{"侠客LHL04结束", &QX_LingHuL04::close}};
        return table;
    }

    void close() { clear(); }
};

const QuestKind<QX_LingHuL01> first(QuestType::侠客_令狐浪1);
const QuestKind<QX_LingHuL02> second(QuestType::侠客_令狐浪2);
const QuestKind<QX_LingHuL03> third(QuestType::侠客_令狐浪3);
const QuestKind<QX_LingHuL04> fourth(QuestType::侠客_令狐浪4);

} // namespace
} // namespace liunian
