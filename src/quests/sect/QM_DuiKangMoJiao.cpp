// A cult means to free its protector, held at the temple. The hero carries a letter to a friend of the sect, hears
// from a disciple where the protector is kept, and stands against him and two of his sect's elders.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// A fixed key lets leadAt find the disciple again without storing him in the quest's row.
const QString discipleKey = QStringLiteral("dkmjdiziid");

// Friends of the sect whom a letter may call on. Each stands where a tap opens the everyday talk.
constexpr std::array<const char*, 3> friends{"乔云龙", "玄辰子", "岳君理"};
constexpr std::array<const char*, 4> cells{"sss_dxbd", "sss_zl", "sss_fzy", "sss_mrx"};

// The steps run in this order. Defeated has no stage of its own; it is passed to the base as the
// step for a lost fight.
enum Step { Letter = 1, Disciple, Protector, Defeated };

class QM_DuiKangMoJiao : public TrailDuty {
public:
    // The whole trail is laid down as data. The last list ties a message to a step and its
    // successor: the letter's message leads from Letter to Disciple, the disciple's report from
    // Disciple to Protector. The start key in the Protector stage must equal the one in the fight,
    // or the conversation and the fight would not meet.
    QM_DuiKangMoJiao()
        : TrailDuty({.conversation = "DuiKangMoJiao",
                     .stages = {{Letter, "handed_out", Visit::Anyone},
                                {Disciple, "disciple", Visit::Anyone, false},
                                {Protector, "protector", Visit::Target, false, std::nullopt, "对抗魔教战斗开始"}},
                     .fights = {{.start = "对抗魔教战斗开始",
                                 .returnKey = "对抗魔教战斗",
                                 .sides = Sides::CompanionsVsMany,
                                 .after = reportDue}},
                     .defeated = Defeated},
                    {{"对抗魔教送信", Letter, Disciple}, {"对抗魔教报告", Disciple, Protector}})
    {
    }

private:
    // Makes the protector and the disciple at once, although the hero meets them only at later
    // steps, because the texts and the later stages look them up by key.
    Assignment assign(QuestDialogueInfo&) override
    {
        // One of the cells opens only at twenty: the protector is not kept where a younger hero cannot go.
        Rows<M_Area> open;
        for (const char* key : cells) {
            if (const Row<M_Area> area = M_Area::GetEntity(key); area && !area->f_islock)
                open.push_back(area);
        }
        // A power from 20000 to 30000, both ends included, and one of three sects. The sect drawn
        // here decides the cult named in the texts and the elders who join the fight.
        const Row<M_Npc> protector = made(fighterFor(
            PowerWindow::inclusive(20000, 30000),
            [](const M_NpcGongLi& row) {
                return QList{MenPai::五毒教, MenPai::日月神教, MenPai::明教}.contains(row.f_menpai);
            },
            JueSeType::任务NPC红, pick(open)->f_name, true));
        // Renamed before the speech and journal are put together, since both quote the full name.
        protector->f_xing = drawSurname();
        protector->f_ming = drawGivenName(protector->f_sex);
        // Must be stored before friendOf is called below, which reads this field.
        renwu()->f_strparam1 = pick(friends);
        made(copyFor(M_Npc::GetEntity("武当派弟子1"), discipleKey, JueSeType::任务NPC橙, "sss_sm", true));

        const QString cult = ToShowString(protector->f_menpai);
        const Row<M_Npc> ally = friendOf();
        // The friend's present area decides where the journal sends the hero.
        const Row<M_Area> home = ally ? M_Area::GetEntity(ally->f_area) : nullptr;
        const QString allySect = ally ? ToShowString(ally->f_menpai) : QString();
        return {
            .target = protector->f_name,
            .contribution = 300,
            .speech = "近日有传闻" + inSpeech(cult) + "组织了大批高手前往营救被囚禁于菩提门的护法" +
                      inSpeech(fullName(protector)) + "，我这里有书信一封，你带给" +
                      inSpeech(allySect + "的" + fullName(ally)) + "，邀其与你一起前往普陀山对抗" + cult + "。",
            .journal = "前往" + inJournal(home ? enumName(home->f_didian) : QString()) + "送信给" +
                       inJournal(fullName(ally)) + "，邀其与你一起前往菩提门对抗" + cult + "。",
        };
    }

    Row<M_Npc> friendOf() const { return someone(renwu()->f_strparam1); }
    // Read from the protector each time rather than stored; without a protector the text is empty.
    QString cult() const { return target() ? ToShowString(target()->f_menpai) : QString(); }
    QString cell() const
    {
        const Row<M_Area> area = target() ? M_Area::GetEntity(target()->f_area) : nullptr;
        return area ? area->f_chnname : QString();
    }

    // Whom the hero has to see at each step. Any other step, Defeated among them, has nobody.
    Row<M_Npc> leadAt(int step) const override
    {
        switch (step) {
        case Letter: return friendOf();
        case Disciple: return someone(discipleKey);
        case Protector: return target();
        }
        return nullptr;
    }

    QString entryOf(const QuestStage&) const override { return "对抗魔教"; }

    QString journalAt(int step) const override
    {
        // The journal for Letter is written by assign, so only Disciple needs its own wording
        // here; the other branch names the cell.
        return step == Disciple ? "前往" + inJournal("普陀山") + "阻止" + cult() + "的营救计划。"
                                : "前往" + inJournal(cell()) + "击退" + cult() + "。";
    }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        info.variables["targetmenpai"] = cult();
        // The disciple's talk is where the hero learns the protector's name and cell, so those
        // variables are filled at this step alone.
        if (stage.step == Disciple) {
            info.variables["targetmen"] = fullName(target());
            info.variables["targetpos"] = cell();
        } else if (stage.step == Protector && friendOf()) {
            // The friend's sect is mentioned only while the friend can still be found.
            info.variables["helpmenpai"] = ToShowString(friendOf()->f_menpai);
        }
    }

    // The protector and the first two elders of his sect.
    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override
    {
        if (!target())
            return {};
        Rows<M_Npc> foes{target()};
        const MenPai sect = target()->f_menpai;
        for (const Row<M_Npc>& elder : M_Npc::FindEntities([&](const M_Npc& npc) {
                 // Elders are recognised by sect, character type and the given name 长老, not by
                 // key.
                 return npc.f_menpai == sect && npc.f_type == JueSeType::龙套 && npc.f_ming == "长老";
             })) {
            // The limit counts the protector, who is already in the list: at most two elders join
            // him, and a sect with one elder fields two foes.
            if (foes.size() < 3)
                foes.push_back(elder);
        }
        return foes;
    }

    // Completes the duty with a note naming the protector, then returns 圆慈, while a lost fight
    // returns the protector himself.
    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override
    {
        complete("已找抓回" + fullName(target()));
        return M_Npc::GetEntity("圆慈");
    }
    Row<M_Npc> lost(const QuestFight&, const Row<M_Npc>&, QVariantMap&) override { return target(); }
    // Rolled anew on each call: 0 to 49 gives the fifth grade and 50 to 99 the fourth, an even
    // chance.
    ItemRare giftGrade() const override { return randomInt(0, 100) < 50 ? ItemRare::五阶 : ItemRare::四阶; }
};

// The class sits in an unnamed namespace, so other files cannot name it; this object ties it to
// its quest type.
const QuestKind<QM_DuiKangMoJiao> kind(QuestType::门派_武当_对抗魔教);

} // namespace
} // namespace liunian
