#include "encounters/affairs/GameAffair.h"

#include "encounters/affairs/AffairClass.h"
#include "encounters/stakes.h"
#include "engine/Registry.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/service.h"
#include "frame/posts.h"
#include "persistence/DB.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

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

bool add(const std::shared_ptr<AffairClass>& affair)
{
    if (!affair->Create())
        return false;
    affairKinds().meet(affair->type());
    affairList().push_back(affair);
    return true;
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

    // A kind is cast as it is weighed, and the one drawn is staged with that cast. A certain kind is made at once, so
    // the kinds after it are weighed in the world that it has changed.
    std::map<AffairType, std::shared_ptr<AffairClass>> candidates;
    std::vector<AffairType> pool;
    for (const AffairType type : affairKinds().kinds()) {
        const std::shared_ptr<AffairClass> affair = makeAffair(type);
        const int weight = affair->GetPetcent();
        if (weight >= AffairClass::certain) {
            add(affair);
        } else if (weight > 0) {
            candidates[type] = affair;
            pool.insert(pool.end(), weight, type);
        }
    }
    for (int draws = randomInt(fewestDraws, mostDraws + 1); draws > 0 && !pool.empty(); --draws) {
        const AffairType type = pick(pool);
        add(candidates.at(type));
        std::erase(pool, type);
    }
}

bool begin(AffairType type)
{
    // The list is built first, or building it would bind a second object to the new row.
    Init();
    const std::shared_ptr<AffairClass> affair = makeAffair(type);
    if (affair && add(affair))
        return true;
    logError("The affair " + enumName(type) + " cannot be cast this year");
    return false;
}

void nextYear()
{
    forEachValidAffair([](AffairClass& affair) { affair.NextYear(); });
    affairList().clear();
    // A finished affair has left the list, but its year ends all the same.
    for (const Row<M_ShiJian>& row : M_ShiJian::FindEntities([](const M_ShiJian& row) { return row.f_isfinish; })) {
        if (const std::shared_ptr<AffairClass> affair = makeAffair(row->f_affairtype)) {
            affair->Init(row);
            affair->expire();
        }
    }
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

namespace {
const Answer<posts::PostToAffairs> affairMessages(GameAffair::ReceiveMsg);
const Answer<posts::AffairsHear> affairKeys([](const QString& key) {
    for (const auto& [family, known] : MessageKeys::all()) {
        if (family == "affair" && known == key)
            return true;
    }
    bool isHeard = false;
    forEachValidAffair([&](const AffairClass& affair) {
        const KindScript script = affair.script();
        isHeard = isHeard || script.answers.contains(key) || script.returns.contains(key) ||
                  affair.answerKeys(SentBy::Script).contains(key) || affair.answerKeys(SentBy::Game).contains(key);
    });
    return isHeard;
});
const Answer<posts::AddAffairEntries> affairEntries(GameAffair::CheckNPC);
} // namespace

} // namespace liunian::GameAffair
