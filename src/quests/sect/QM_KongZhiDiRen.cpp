// Someone out in the world keeps crossing the cult. The hero is sent with the pill that makes a man obey; one who will
// not swallow it is put to death.

#include "dialogue/emphasis.h"
#include "engine/random.h"
#include "life/characters.h"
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

class QM_KongZhiDiRen : public DuelDuty {
public:
    QM_KongZhiDiRen() : DuelDuty("KongZhiDiRen", {.start = "控制敌人战斗开始", .returnKey = "控制敌人战斗"}) {}

private:
    Assignment assign(QuestDialogueInfo&) override
    {
        const Rows<M_Area> grounds = M_Area::FindEntities([](const M_Area& area) {
            return !area.f_islock && area.f_defaultnpc.isEmpty() && area.f_didian != DiDian::牛家村 &&
                   area.f_didian != DiDian::酆都;
        });
        const Row<M_Area> ground = pick(grounds);
        const Row<M_Npc> enemy = made(fighterFor(
            PowerWindow::between(5000, 10000), [](const M_NpcGongLi& row) { return row.f_menpai != MenPai::日月神教; },
            JueSeType::任务NPC红, ground->f_name, false));
        RandomName(enemy);
        const QString where = enumName(ground->f_didian) + ground->f_chnname;
        return {
            .target = enemy->f_name,
            .contribution = 120,
            .speech = inSpeech(where) + "的" + inSpeech(fullName(enemy)) +
                      "处处与本教作对，你去逼他服下这鬼王幻神丹，以使他听从本教驱使。如若违抗，将他除掉。",
            .journal = "前往" + inJournal(where) + "逼迫" + inJournal(fullName(enemy)) + "服下鬼王幻神丹。",
        };
    }

    QString enemyName() const { return target() ? fullName(target()) : QString(); }

    // Seven in ten would rather die than swallow it. The sect pays the same either way.
    void recount(bool isWin, QVariantMap& variables) override
    {
        variables["targetname"] = enemyName();
        if (isWin) {
            m_isKilled = chance(70);
            variables["iskill"] = m_isKilled;
        }
    }

    QString deed() const override
    {
        return m_isKilled ? enemyName() + "宁死不从，现已伏诛" : "已让" + enemyName() + "服下鬼王幻神丹";
    }

    ItemRare giftGrade() const override { return ItemRare::三阶; }

    // Of the fight just won; the journal keeps it afterwards.
    bool m_isKilled = false;
};

const QuestKind<QM_KongZhiDiRen> kind(QuestType::门派_日月_控制敌人);

} // namespace
} // namespace liunian
