// The arts of the tomb are trained in pairs. A sister is stuck in her training, and the hero spars with her alone.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/characters.h"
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

constexpr std::array<const char*, 4> retreats{"hsrm_dls", "hsrm_zt", "hsrm_dzf", "hsrm_hbs"};

class QM_TongXiuGongJin : public DuelDuty {
public:
    QM_TongXiuGongJin() : DuelDuty("TongXiuGongJin", {.start = "同修共进战斗开始", .returnKey = "同修共进战斗"}) {}

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        // One of the retreats opens only at twenty: a sister is not sent where a younger hero cannot reach her.
        Rows<M_Area> open;
        for (const char* key : retreats) {
            if (const Row<M_Area> area = M_Area::GetEntity(key); area && !area->f_islock)
                open.push_back(area);
        }
        const Row<M_Area> retreat = pick(open);
        const Row<M_Npc> sister = made(fighterFor(
            PowerWindow::between(5000, 10000),
            [](const M_NpcGongLi& row) { return row.f_menpai == MenPai::古墓派 && row.f_sex == Sex::女; },
            JueSeType::任务NPC橙, retreat->f_name, false));
        RandomName(sister);
        const QString where = enumName(retreat->f_didian) + retreat->f_chnname;
        return {
            .target = sister->f_name,
            .contribution = 120,
            .speech = "本派武功讲求二人同练，互为臂助。位于" + inSpeech(where) + "的本门弟子" +
                      inSpeech(fullName(sister)) + "的武功现在陷入了瓶颈，你去助她一臂之力吧。",
            .journal = "前往" + inJournal(where) + "帮助" + inJournal(fullName(sister)) + "突破武学瓶颈。",
        };
    }

    QString deed() const override { return "已顺利帮助" + fullName(target()) + "突破武学瓶颈"; }
    ItemRare giftGrade() const override { return ItemRare::三阶; }
};

const QuestKind<QM_TongXiuGongJin> kind(QuestType::门派_古墓_同修共进);

} // namespace
} // namespace liunian
