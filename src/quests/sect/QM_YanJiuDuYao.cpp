// A senior of the sect is working on a new poison and lacks one flower. The hero learns from her who holds it, takes
// it from him in a fight, and brings it back.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sects.h"
#include "quests/sect/StoryDuty.h"
#include "quests/sect/duty_cast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {

namespace {

// A five-step errand kept as a step number and a few stored keys. assign draws the flower, makes
// the man who holds it and chooses the researcher as the duty's target; holder() and flower() read
// the first two back from the quest row whenever they are needed. The researcher's conversation
// triggers learnWhoHasIt, which moves the row on to the holder, and the won fight moves it on to
// the flower's return. finishResearch then completes the duty.
constexpr std::array<const char*, 4> flowers{"滴水观音", "虞美人", "一品红", "曼珠沙华"};

// The conversation after the won fight has a step of its own: the row waits at the next, the flower's return.
enum Step { Researcher = 1, Holder, Defeated, FlowerTaken, FlowerBack };

class QM_YanJiuDuYao : public StoryDuty {
public:
    // The holder's stage and the fight are joined only by the text 研制毒药战斗开始, so it must be spelled
    // the same in both places.
    QM_YanJiuDuYao()
        : StoryDuty({.conversation = "YanZhiDuYao",
                     .stages = {{Researcher, "handed_out", Visit::Target},
                                {Holder, "holder", Visit::Anyone, /*asEntry=*/false, std::nullopt, "研制毒药战斗开始"},
                                {FlowerTaken, "flower_taken", Visit::Nobody},
                                {FlowerBack, "flower_back", Visit::Target}},
                     .fights = {{.start = "研制毒药战斗开始", .returnKey = "研制毒药战斗", .after = FlowerTaken}},
                     .defeated = Defeated})
    {
    }

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const QString flower = pick(flowers);
        // The holder's ground must be unlocked, have no default character and lie outside the two
        // places named here.
        const Row<M_Area> ground = pick(M_Area::FindEntities([](const M_Area& area) {
            return !area.f_islock && area.f_defaultnpc.isEmpty() && area.f_didian != DiDian::牛家村 &&
                   area.f_didian != DiDian::百花谷;
        }));
        const Row<M_Npc> holder =
            made(fighterFor(PowerWindow::between(5000, 10000), {}, JueSeType::任务NPC红, ground->f_name, true));
        RandomName(holder);
        const Row<M_Npc> researcher = pick(seniorsAtHome(MenPai::五毒教));
        // The row keeps the holder's key, not the character himself, so the later methods look him
        // up again. The flower is kept as its plain name and goes as it is into the journal and
        // the itemname variable.
        renwu()->f_strparam1 = holder->f_name;
        renwu()->f_strparam2 = flower;

        const QString seat = M_Area::GetEntity(researcher->f_area)->f_chnname;
        // The target is the researcher, an existing senior and not a copy. The man to be fought is
        // reached only through f_strparam1.
        return {
            .target = researcher->f_name,
            .contribution = 120,
            .speech = inSpeech(seat) + "的" + inSpeech(fullName(researcher)) + "正在研制一种新的毒药，你去帮" +
                      (researcher->f_sex == Sex::男 ? "他" : "她") + "一下。",
            .journal = "前往" + inJournal(seat) + "帮助" + inJournal(fullName(researcher)) + "研制毒药。",
        };
    }

    Row<M_Npc> holder() const { return someone(renwu()->f_strparam1); }
    QString flower() const { return renwu()->f_strparam2; }
    QString researcherName() const { return target() ? fullName(target()) : QString(); }

    // Joins the place and the district into one text, or gives an empty one if the character or
    // the area is not found.
    static QString whereIs(const Row<M_Npc>& npc)
    {
        const Row<M_Area> area = npc ? M_Area::GetEntity(npc->f_area) : nullptr;
        return area ? enumName(area->f_didian) + area->f_chnname : QString();
    }

    // The stage is ignored: the holder is matched by key at whatever step this is asked.
    bool isWanted(const QuestStage&, const M_Npc& npc) const override
    {
        return holder() && holder()->f_name == npc.f_name;
    }

    QString entryOf(const QuestStage&) const override { return "研制毒药"; }

    void describe(const QuestStage& stage, QuestDialogueInfo& info) const override
    {
        // Only the first conversation tells who the holder is and where he stands; the flower's
        // name goes to each stage.
        if (stage.step == Researcher) {
            info.variables["targetdidian"] = whereIs(holder());
            info.variables["targetname"] = holder() ? fullName(holder()) : QString();
        }
        info.variables["itemname"] = flower();
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"研究毒药信息", &QM_YanJiuDuYao::learnWhoHasIt},
            {"研究毒药结束", &QM_YanJiuDuYao::finishResearch},
        };
        return table;
    }

    void learnWhoHasIt()
    {
        // The holder's f_isescape is cleared before the row moves to his step, where the hero is
        // sent to find him.
        if (holder())
            holder()->f_isescape = false;
        advance(LIUNIAN_STEP(Holder), "前往" + inJournal(whereIs(holder())) + "夺取" + flower() + "。");
    }

    void finishResearch() { complete("已帮助" + researcherName() + "成功研制出新的毒药"); }

    Rows<M_Npc> foesOf(const QuestFight&, const Row<M_Npc>&) const override { return {holder()}; }
    Row<M_Npc> leaverOf(const QuestFight&, const Row<M_Npc>&) const override { return holder(); }

    // Moves the row straight to FlowerBack, step 5, although the fight itself names FlowerTaken,
    // step 4, for its conversation. The journal now points back to the researcher.
    Row<M_Npc> won(const QuestFight&, const Row<M_Npc>&, QVariantMap& variables) override
    {
        variables["itemname"] = flower();
        advance(LIUNIAN_STEP(FlowerBack),
                "已顺利夺得" + flower() + "，返回" + whereIs(target()) + "交给" + researcherName() + "研究毒药。");
        return nullptr;
    }

    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_YanJiuDuYao> kind(QuestType::门派_五毒_研制毒药);

} // namespace
} // namespace liunian
