// The sect's yearly duties, and the trial that makes a leader.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "bot/steps.h"
#include "economy/item_cell.h"
#include "economy/life_skills.h"
#include "economy/materials.h"
#include "economy/production.h"
#include "life/bag_items.h"
#include "life/number_tables.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian::bot {

namespace {

// The step of any duty that is done and waits to be reported.
constexpr int reportDue = 10;

// The power in hand with which the careful player wins a duty's fights nearly always, as his lives have shown. Below
// it his chance falls off, and at half of it he has none. A lost fight ends the duty without a penalty, so a richer
// duty is worth its risk as long as its pay times the chance beats a surer one.
struct Fights {
    const char* offer;
    QuestType duty;
    int sureAt;
    // How many times the hero takes the field for it.
    int count = 1;
};

constexpr Fights fightsOf[]{
    {"踢馆挑战", QuestType::门派_挑战, 2500},
    {"指导委托", QuestType::门派_少林_指导武功, 6500},
    {"同修共进", QuestType::门派_古墓_同修共进, 13000},
    {"奴役死敌", QuestType::门派_日月_控制敌人, 10500},
    {"研制毒药", QuestType::门派_五毒_研制毒药, 10000},
    {"惩治恶霸", QuestType::门派_丐帮_惩治恶霸, 13000},
    {"追索贡品", QuestType::门派_逍遥_追回贡品, 12000},
    {"清理门户", QuestType::门派_清理门户, 25000},
    {"对抗魔教", QuestType::门派_武当_对抗魔教, 28000},
    {"劫富济贫", QuestType::门派_丐帮_劫富济贫, 30000},
    {"诛灭淫贼", QuestType::门派_古墓_诛杀淫贼, 28000},
    {"寻回经书", QuestType::门派_少林_追查盗经贼, 36000},
    {"活捉高手", QuestType::门派_五毒_掳夺活人, 36000, 2},
    {"镇压叛乱", QuestType::门派_逍遥_镇压叛乱, 36000},
    {"营救长老", QuestType::门派_日月_营救长老, 37000, 3},
};

double chanceAgainst(const Fights& fights)
{
    return std::clamp(2.0 * heroPowerInHand() / fights.sureAt - 1.0, 0.0, 1.0);
}

// One run of the workshop in seven fails, and a product not handed in costs all its pay at the year's end.
constexpr double workshopOdds = 0.7;
// The grand master's birthday asks for a fine piece from a shop, at up to this much when the market is dear.
constexpr int dearestGift = 2200;

Row<M_RenWu> openQuest(MissionType family)
{
    return M_RenWu::FindEntity([&](const M_RenWu& quest) { return quest.f_missiontype == family && quest.f_valid; });
}

int payOf(const QString& offer)
{
    static const QRegularExpression contribution("(\\d+)贡献");
    return contribution.match(offer).captured(1).toInt();
}

const Fights* fightsIn(const M_RenWu& duty)
{
    const auto found = std::ranges::find(fightsOf, duty.f_questtype, &Fights::duty);
    return found == std::end(fightsOf) ? nullptr : found;
}

// The points themselves, which the rest of the year leaves to the duty.
bool hasPointsForDuty()
{
    return hero()->f_xingdongli >= 1;
}

// The chance of carrying a duty through, with the power in hand.
double chanceOf(const QString& offer)
{
    for (const Fights& fights : fightsOf) {
        if (offer.startsWith(fights.offer))
            return chanceAgainst(fights);
    }
    // The young may not leave the sect's grounds.
    if (offer.startsWith("采集") && !isAdult())
        return 0;
    if (offer.startsWith("准备寿礼"))
        return std::clamp(double(hero()->f_gold) / dearestGift, 0.0, 1.0);
    return offer.startsWith("生产") ? workshopOdds : 1;
}

// What a year's duty brings at each rank, as the careful player's lives have shown.
constexpr std::pair<DiWei, int> yearlyPay[]{
    {DiWei::记名弟子, 20}, {DiWei::入门弟子, 48}, {DiWei::入室弟子, 70},
    {DiWei::嫡传弟子, 90}, {DiWei::长老, 120},    {DiWei::护法, 230},
};

int yearlyPayAt(DiWei rank)
{
    const auto found = std::ranges::find(yearlyPay, rank, &std::pair<DiWei, int>::first);
    return found == std::end(yearlyPay) ? 0 : found->second;
}

// What the duty brings, on the average, over the next years. Promotion comes only at the year's end, so a duty that
// lifts the hero over his rank's bar this year also brings, next year, the larger duties of the rank above; for a
// 护法, the trial a year sooner.
double meritOf(const QString& offer)
{
    const DiWei rank = hero()->f_diwei;
    const int pay = payOf(offer);
    const bool promotes = hero()->f_gongxian < getMaxGongXian(rank) && hero()->f_gongxian + pay >= getMaxGongXian(rank);
    const int gain = rank == DiWei::护法 ? yearlyPayAt(rank) : yearlyPayAt(DiWei(int(rank) + 1)) - yearlyPayAt(rank);
    return chanceOf(offer) * (pay + (promotes ? gain : 0));
}

bool hasGoods(const M_RenWu& duty)
{
    const Row<M_XingNang> stack = findStack(heroKey, duty.f_missiontarget);
    return stack && !stack->f_iseuipped && stack->f_qty >= duty.f_intparam1;
}

// The first choice of someone who waits for the hero is to get down to it.
bool confront(const Row<M_Npc>& npc, const QStringList& replies = {})
{
    if (!hasPointsForDuty() || !canVisit(npc))
        return false;
    if (visit(npc, replies))
        reply("");
    return true;
}

bool gather(const QString& material)
{
    const Row<M_CaiJi> source = M_CaiJi::FindEntity([&](const M_CaiJi& it) {
        const Row<M_Npc> spot = M_Npc::GetEntity(it.f_npcname);
        return it.f_itemname == material && it.f_caijinum > 0 && canVisit(spot) &&
               it.f_yaoqiulv <= partyLevel(spot->f_type);
    });
    return source && confront(M_Npc::GetEntity(source->f_npcname), {M_GItem::GetEntity(material)->f_chnname});
}

bool make(const Row<M_PeiFang>& recipe)
{
    if (!hasPointsForDuty() || !isAdult() || !recipe->f_islearned || !areAtHand(materialsOf(*recipe)))
        return false;
    doActivity({"生产", enumName(craftOf(recipe->f_chanwutype))});
    auto& workshop = expect<ShengchanWindow>();
    for (int tab = 1; tab < workshop.tabs().size() && positionOf(recipe, workshop.recipes()) < 0; ++tab)
        press(workshop, "onToggle", {tab});
    press(workshop, "xuanzetuzhi", {positionOf(recipe, workshop.recipes())});
    press(workshop, "shengchan");
    return true;
}

void handIn(const Row<M_Npc>& giver)
{
    if (!visit(giver, {"门派任务", "请过目"}))
        return;
    auto& window = expect<SongLiWindow>();
    press(window, "selectItem", {0});
    press(window, "actionClick");
}

// Whom a duty that is told in steps sends the hero to now, and what to say to open it.
std::pair<Row<M_Npc>, QStringList> leadOf(const M_RenWu& duty)
{
    const auto trail = [&](const char* first, const char* second) {
        const char* key = duty.f_step == 1 ? first : duty.f_step == 2 ? second : nullptr;
        return M_Npc::GetEntity(key ? QString(key) : duty.f_missiontarget);
    };
    switch (duty.f_questtype) {
    case QuestType::门派_少林_追查盗经贼: return {trail("diaochaid1", "diaochaid2"), {}};
    case QuestType::门派_丐帮_劫富济贫: return {trail("jfjpdiziid1", "jfjpdiziid2"), {}};
    case QuestType::门派_古墓_诛杀淫贼: {
        const QString& asked = duty.f_intparam1 == 2 ? duty.f_strparam1 : duty.f_strparam2;
        return {M_Npc::GetEntity(duty.f_step == 1   ? duty.f_strparam1
                                 : duty.f_step == 2 ? asked
                                                    : "采花古墓弟子ID"),
                duty.f_step < 3 ? QStringList{"诛灭淫贼"} : QStringList{}};
    }
    case QuestType::门派_逍遥_追回贡品:
        return {M_Npc::GetEntity(duty.f_step == 2 ? duty.f_strparam1 : duty.f_missiontarget), {}};
    case QuestType::门派_五毒_研制毒药:
        if (duty.f_step == 2)
            return {M_Npc::GetEntity(duty.f_strparam1), {}};
        return {M_Npc::GetEntity(duty.f_missiontarget), {"研制毒药"}};
    case QuestType::门派_五毒_掳夺活人: {
        // Any elder of the rival sect who still stands somewhere.
        const Row<M_Npc> protector = M_Npc::GetEntity(duty.f_missiontarget);
        const auto elders = peopleWho([&](const M_Npc& npc) {
            return protector && npc.f_menpai == protector->f_menpai && npc.f_type == JueSeType::龙套 &&
                   npc.f_ming == "长老" && !npc.f_isescape;
        });
        return {elders.empty() ? nullptr : elders.front(), {"培植蛊毒"}};
    }
    case QuestType::门派_逍遥_镇压叛乱:
        return {M_Npc::GetEntity(duty.f_step == 2 ? duty.f_strparam1 : duty.f_missiontarget), {}};
    case QuestType::门派_日月_营救长老: {
        // Either guard, while he stands.
        for (const QString& key : {duty.f_strparam1, duty.f_strparam2}) {
            if (const Row<M_Npc> guard = M_Npc::GetEntity(key); guard && !guard->f_isescape)
                return {guard, {}};
        }
        return {nullptr, {}};
    }
    case QuestType::门派_武当_对抗魔教:
        if (duty.f_step == 1)
            return {M_Npc::GetEntity(duty.f_strparam1), {"对抗魔教"}};
        return {trail("", "dkmjdiziid"), {}};
    default: return {M_Npc::GetEntity(duty.f_missiontarget), {}};
    }
}

bool work(const M_RenWu& duty)
{
    const QString& target = duty.f_missiontarget;
    switch (duty.f_questtype) {
    case QuestType::门派_武当_寿礼: return buyOne(target);
    case QuestType::门派_采集: return gather(target);
    // A run that failed has used up the sect's materials: the piece is bought then.
    case QuestType::门派_生产: return make(recipeOf(target)) || buyOne(target);
    case QuestType::门派_剿匪: {
        const auto band =
            peopleWho([&](const M_Npc& npc) { return npc.f_type == JueSeType::野怪 && npc.f_area == target; });
        return !band.empty() && confront(band.front());
    }
    case QuestType::门派_古墓_诛杀淫贼:
        // The sister speaks up in the thief's city, as soon as its page opens. He himself is never to be seen.
        if (const Row<M_Npc> thief = M_Npc::GetEntity(target); thief && duty.f_step == 3) {
            const Row<M_Area> hideout = M_Area::GetEntity(thief->f_area);
            return hideout && isAdult() && arriveAt(hideout->f_didian, {"就这么办"});
        }
        break;
    case QuestType::门派_逍遥_镇压叛乱:
        // A brother waits in the two towns, first the disciple's and then the ringleader's.
        if (duty.f_step == 1 || duty.f_step == 4) {
            const Row<M_Npc> sought = M_Npc::GetEntity(duty.f_step == 1 ? duty.f_strparam1 : target);
            const Row<M_Area> town = sought ? M_Area::GetEntity(sought->f_area) : nullptr;
            return town && isAdult() && arriveAt(town->f_didian, {});
        }
        break;
    case QuestType::门派_日月_营救长老:
        // A brother waits at the rival's home, and tells where the guards stand.
        if (duty.f_step == 1) {
            const Row<M_Npc> guard = M_Npc::GetEntity(duty.f_strparam1);
            const Row<M_Area> post = guard ? M_Area::GetEntity(guard->f_area) : nullptr;
            return post && isAdult() && arriveAt(post->f_didian, {});
        }
        break;
    default: break;
    }
    const auto [lead, replies] = leadOf(duty);
    return lead && confront(lead, replies);
}

// None while the trial only waits for a report.
Row<M_Npc> opponentIn(const M_RenWu& trial)
{
    if (trial.f_detail.contains("报告"))
        return {};
    if (!trial.f_missiontarget.isEmpty())
        return M_Npc::GetEntity(trial.f_missiontarget);
    return peopleWho([](const M_Npc& npc) {
               return npc.f_diwei == DiWei::掌门 && npc.f_menpai != hero()->f_menpai && npc.f_type == JueSeType::普通;
           })
        .front();
}

} // namespace

int bestDuty(const QStringList& offers)
{
    const int best = int(std::ranges::max_element(offers, {}, meritOf) - offers.begin());
    noteStep("duties offered: " + offers.join(" | ") + " -> " + offers.value(best));
    return best;
}

int pointsKeptForDuty()
{
    const Row<M_RenWu> duty = openQuest(MissionType::门派任务);
    const Fights* fights = duty && duty->f_step != reportDue ? fightsIn(*duty) : nullptr;
    return fights && chanceAgainst(*fights) < 1 ? fights->count + 1 : 0;
}

bool isOwedToSect(const M_XingNang& item)
{
    const Row<M_RenWu> duty = openQuest(MissionType::门派任务);
    return duty && duty->f_missiontarget == item.f_daojuname && item.f_juesename == heroKey;
}

// A duty whose fights are not sure waits for the year's training, so that the hero meets the foe as strong as the
// year makes him; it keeps back the points that its fights take.
bool doDuty(Diary& diary)
{
    const int kept = pointsKeptForDuty();
    return (kept == 0 || hero()->f_xingdongli <= kept) && doDutyNow(diary);
}

bool doDutyNow(Diary& diary)
{
    const Row<M_RenWu> duty = openQuest(MissionType::门派任务);
    if (!duty || !diary.isNew(QString("duty at step %1 with %2 points").arg(duty->f_step).arg(hero()->f_xingdongli)))
        return false;
    const Row<M_Npc> giver = M_Npc::GetEntity(duty->f_faqijuese);
    if (duty->f_step != reportDue && duty->f_questtype == QuestType::门派_生产 && hasGoods(*duty))
        handIn(giver);
    else if (duty->f_step == reportDue || hasGoods(*duty))
        visit(giver, {"门派任务", "幸不辱命"});
    else
        return work(*duty);
    return true;
}

bool standTrial(Diary& diary)
{
    const Row<M_RenWu> trial = openQuest(MissionType::掌门任务);
    // A lost fight of the trial leaves its task open and costs only the action point, so it is tried again while
    // the year has points left.
    if (!trial || !diary.isNew(QString("trial at step %1 with %2 points").arg(trial->f_step).arg(hero()->f_xingdongli)))
        return false;
    const Row<M_Npc> opponent = opponentIn(*trial);
    if (!opponent) {
        visit(M_Npc::GetEntity(trial->f_faqijuese), {trial->f_renwuname, "接任掌门"});
        return true;
    }
    if (opponent->f_gongli > heroPowerInHand() * 5 / 4)
        return false;
    return confront(opponent,
                    opponent->f_type == JueSeType::任务NPC红 ? QStringList() : QStringList{trial->f_renwuname});
}

} // namespace liunian::bot
