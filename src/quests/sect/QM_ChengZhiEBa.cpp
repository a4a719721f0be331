// A bully has been beating up the beggars of a town. A brother waits at the inn, and the hero teaches the bully and
// his thugs a lesson.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The bully is known by a fixed key: at most one duty is open at a time.
const QString bullyKey = QStringLiteral("ebaid");

class QM_ChengZhiEBa : public DuelDuty {
public:
    QM_ChengZhiEBa()
        : DuelDuty("ChengZhiEBa",
                   {.start = "惩治恶霸战斗开始", .returnKey = "惩治恶霸战斗", .sides = Sides::CompanionsVsMany})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Row<M_Area> inn = M_Area::GetEntity(pick(inns));
        const Row<M_Npc> contact =
            made(copyFor(M_Npc::GetEntity("丐帮弟子1"), {}, JueSeType::任务NPC橙, inn->f_name, false));
        const Row<M_Npc> bully = made(fighterFor(
            PowerWindow::between(7500, 15000),
            [](const M_NpcGongLi& row) { return row.f_menpai != MenPai::少林寺 && row.f_sex == Sex::男; },
            JueSeType::任务NPC红, {}, false, bullyKey));
        // Named as the brother would call one of his own: his sex decides the given name.
        bully->f_xing = drawSurname();
        bully->f_ming = drawGivenName(contact->f_sex);
        renwu()->f_strparam1 = bully->f_name;
        const QString place = enumName(inn->f_didian);
        return {
            .target = contact->f_name,
            .contribution = 120,
            .speech = "近日收到报告，" + inSpeech(place) + "来了一恶霸" + inSpeech(fullName(bully)) +
                      "，仗势欺人，多次打伤帮中的兄弟，你去给他一点教训。" + place + "的兄弟会在当地" +
                      inSpeech("客栈") + "跟你接头。",
            .journal = "前往" + inJournal(place) + "当地" + inJournal("客栈") + "帮助帮中弟子教训恶霸" +
                       inJournal(fullName(bully)) + "。",
        };
    }

    Row<M_Npc> bully() const { return someone(renwu()->f_strparam1); }

    void describeTarget(QuestDialogueInfo& info) const override
    {
        info.variables["chenghu"] = hero()->f_sex == Sex::男 ? hero()->f_xing + "大哥" : QString("大姐头");
        if (bully())
            info.variables["targetname"] = fullName(bully());
    }

    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        const Row<M_Npc> thug = M_Npc::GetEntity("姑苏恶霸1");
        return {bully(), thug, thug};
    }

    Row<M_Npc> witness(bool) const override { return bully(); }
    QString deed() const override { return "已顺利惩治恶霸" + (bully() ? fullName(bully()) : QString()); }
    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_ChengZhiEBa> kind(QuestType::门派_丐帮_惩治恶霸);

} // namespace
} // namespace liunian
