/*
 * Runs a supply duty in which the hero brings a drawn material to the sect. getRenWu draws the
 * material for the yearly offer and leaves its key in the shared OfferedMaterial; assign later
 * reads that key and places the order. From then on hear and meetGiver compare the bag with the
 * order and move the step to match, and handOver checks once more before taking the goods.
 */
#include "quests/sect/QM_CaiJi.h"

#include "dialogue/emphasis.h"
#include "economy/bag.h"
#include "economy/life_skills.h"
#include "encounters/cast.h"
#include "engine/random.h"
#include "engine/service.h"
#include "frame/GameResult.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// By the material's grade.
constexpr std::array contributions{40, 60, 90, 140, 240};
// Indexed by grade like contributions, so the two arrays must keep equal length: the lowest grade
// asks 16 units for 40, the highest 2 units for 240.
constexpr std::array quantities{16, 10, 6, 4, 2};

struct Gathering {
    ItemType yield;
    JueSeType skill;
};

// Hunting must stay last, because drawGathering bars it by leaving off the final entry.
constexpr std::array gatherings{
    Gathering{ItemType::矿石, JueSeType::挖矿},
    Gathering{ItemType::草药, JueSeType::采药},
    Gathering{ItemType::皮毛, JueSeType::打猎},
};

// What the yearly offer has named.
struct OfferedMaterial {
    QString m_item;
};

int getReward(ItemRare rare)
{
    return contributions.at(int(rare));
}

// Monks do not hunt.
Gathering drawGathering()
{
    const int open = int(gatherings.size()) - (hero()->f_menpai == MenPai::少林寺 ? 1 : 0);
    return gatherings[randomInt(0, open)];
}

const QuestKind<QM_CaiJi> kind(QuestType::门派_采集);

} // namespace

QString QM_CaiJi::getRenWu()
{
    const Gathering gathering = drawGathering();
    const int level = partyLevel(gathering.skill);
    // Three conditions hold together: the drawn kind, a grade the hero may be asked for, and a
    // required level that the party's skill reaches.
    const Row<M_CaiJi> source = pick(M_CaiJi::FindEntities([&](const M_CaiJi& row) {
        return row.f_itemtype == gathering.yield && row.f_itemrare <= highestGrade() && row.f_yaoqiulv <= level;
    }));
    // With no match the offer is empty, and the material named earlier stays as it was.
    if (!source)
        return {};
    service<OfferedMaterial>().m_item = source->f_itemname;
    const Row<M_GItem> material = M_GItem::GetEntity(source->f_itemname);
    return offerLabel("采集", material, getReward(material->f_rare));
}

SectQuest::Assignment QM_CaiJi::assign(QuestDialogueInfo&)
{
    // Relies on getRenWu having run first; drawing again here could order something other than
    // what was offered.
    const Row<M_GItem> material = M_GItem::GetEntity(service<OfferedMaterial>().m_item);
    // Comes before the texts, which read the goods and the number wanted.
    order(material, quantities.at(int(material->f_rare)));
    return {
        .target = material->f_name,
        .contribution = getReward(material->f_rare),
        .speech = request(inSpeech) + "吧。",
        .journal = progressNote(),
    };
}

void QM_CaiJi::hear(const QuestMsg& msg, QuestDialogueInfo& info)
{
    if (!changesHoldings(msg))
        return;
    info.variables["missionfinish"] = hasEnough();
    if (!hasEnough()) {
        // Also steps back: if units are lost after the report fell due, the quest returns to the
        // handed-out step with a fresh count.
        advance(handedOutStep(), progressNote());
        return;
    }
    info.variables["itemname"] = goods()->f_chnname;
    info.variables["didian"] = placeAndDistrict(giverArea());
    info.variables["zhangmen"] = fullName(giver());
    advance(reportDueStep(), deliveryNote());
}

// The bag decides, and not the step: units also come and go in ways that the quest does not hear of.
void QM_CaiJi::meetGiver(QuestDialogueInfo& info)
{
    if (!hasEnough())
        return;
    offerReport(info);
    // The exchange writes the new step and yields the old one, so the save happens only when the
    // step really changed.
    if (std::exchange(renwu()->f_step, reportDueStep()) != reportDue)
        DB::Save();
}

bool QM_CaiJi::handOver()
{
    // Counted again at the moment of delivery; on a shortage nothing is taken and false is
    // returned.
    if (!hasEnough()) {
        GameResult::Append("「" + goods()->f_chnname + "」的数量不足", ResultType::BAD);
        return false;
    }
    takeFromStack(stack(), wanted());
    reportDelivery();
    return true;
}

QString QM_CaiJi::request(QString (*emphasised)(const QString&)) const
{
    const QString& name = goods()->f_chnname;
    // Ends without punctuation, since assign adds its own ending for speech and progressNote a
    // full stop.
    return "库房的" + emphasised(name) + "用完了，你去采集" + emphasised(QString::number(wanted()) + "份" + name) +
           "回来";
}

QString QM_CaiJi::progressNote() const
{
    return request(inJournal) + "。" + countNote();
}

} // namespace liunian
