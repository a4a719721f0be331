#include "encounters/affairs/GameAffair.h"

#include "encounters/affairs/AffairClass.h"
#include "encounters/stakes.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/service.h"
#include "persistence/DB.h"

namespace liunian::GameAffair {
namespace {

constexpr int fewestDraws = 3;
constexpr int mostDraws = 7;

struct LiveAffairs {
    std::vector<std::shared_ptr<AffairClass>> affairList;
    bool isBuilt = false;
};

std::vector<std::shared_ptr<AffairClass>>& affairList()
{
    Init();
    return service<LiveAffairs>().affairList;
}

void initAffair(const Row<M_ShiJian>& row)
{
    if (const std::shared_ptr<AffairClass> affair = makeAffair(row->f_affairtype)) {
        affair->Init(row);
        affairList().push_back(affair);
    } else {
        logInfo("No affair is of the type " + enumName(row->f_affairtype));
    }
}

// Walks a copy of the list, so that an affair is free to send messages of its own.
template <class Visit>
void forEachValidAffair(Visit visit)
{
    const auto affairs = affairList();
    for (const std::shared_ptr<AffairClass>& affair : affairs) {
        if (affair->isValid())
            visit(*affair);
    }
}

} // namespace

void Init()
{
    if (std::exchange(service<LiveAffairs>().isBuilt, true))
        return;
    for (const auto& row : M_ShiJian::FindEntities([](const M_ShiJian& row) { return !row.f_isfinish; }))
        initAffair(row);
}

void Reset()
{
    service<LiveAffairs>() = {};
}

void RandomAffair()
{
    Reset();
    Init();

    std::vector<AffairType> pool;
    for (const auto& [type, factory] : affairKinds()) {
        const int weight = makeAffair(type)->GetPetcent();
        if (weight >= AffairClass::certain)
            begin(type);
        else
            pool.insert(pool.end(), std::max(0, weight), type);
    }
    for (int draws = randomInt(fewestDraws, mostDraws + 1); draws > 0 && !pool.empty(); --draws) {
        const AffairType type = pick(pool);
        begin(type);
        std::erase(pool, type);
    }
}

void begin(AffairType type)
{
    // The list is built first, or building it would bind a second object to the new row.
    Init();
    const std::shared_ptr<AffairClass> affair = makeAffair(type);
    affair->Create();
    affairList().push_back(affair);
}

void nextYear()
{
    forEachValidAffair([](AffairClass& affair) { affair.NextYear(); });
    affairList().clear();
    M_ShiJian::ForEachEntity([](const Row<M_ShiJian>& row) {
        if (!row->f_name.isEmpty() && (row->f_qixian < 1 || row->f_isfinish))
            row.Delete();
    });
}

void CheckNPC(const Row<M_Npc>& npc, QuestDialogueInfo& info)
{
    forEachValidAffair([&](const AffairClass& affair) { affair.Check(npc, info); });
}

QuestDialogueInfo ReceiveMsg(const QuestMsg& msg)
{
    QuestDialogueInfo info;
    forEachValidAffair([&](AffairClass& affair) { affair.ReceiveMsg(msg, info); });
    if (std::erase_if(affairList(), [](const auto& affair) { return affair->isDelete(); }) > 0)
        DB::disarmBackUp();
    return info;
}

void CancelResult()
{
    undoLosses();
    ReceiveMsg(QuestMsg(closingMessage));
    refreshHero();
}

} // namespace liunian::GameAffair
