/*
 * Runs the yearly round of a sect that the hero leads, on the M_MenPaiInfo row that sectInfo
 * gives. holdPolicyMeeting turns the three strengths into salary share, experience and member
 * bonus, may bend one of the first two by a sudden turn, and offers policies. SelectFangZhen
 * stores the choice, and showMenPaiChengGuo carries it out by raising the strengths or the sect's
 * level. Those gains count from the next meeting on, when the benefits are worked out afresh.
 */
#include "life/sect_leadership.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "life/GongLi.h"
#include "life/ZhuJue.h"
#include "life/attributes.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sects.h"
#include "life/steward_talk.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"

namespace liunian::ZhuJue {
namespace {

constexpr int policySlots = 3;

struct Strength {
    const char* name;
    // A pointer to the column lets the same code read or raise whichever strength an entry stands
    // for.
    int M_MenPaiInfo::*column;
};

// The order must match Policy::weights, because both are read with the same index.
constexpr std::array<Strength, 3> strengths{{
    {"战斗力", &M_MenPaiInfo::f_zhandouli},
    {"生产力", &M_MenPaiInfo::f_shengchanli},
    {"凝聚力", &M_MenPaiInfo::f_ningjuli},
}};

struct Policy {
    FangZhen policy;
    int fromLevel;
    std::array<int, 3> weights; // of combat, production and cohesion
};

// 扩大规模 has no row here, since it raises the level and not a strength; carryOutPolicy handles it
// before searching this table.
constexpr Policy policies[] = {
    {FangZhen::战2凝1, 1, {2, 0, 1}}, {FangZhen::生2凝1, 1, {0, 2, 1}}, {FangZhen::凝2战1生1, 2, {1, 1, 2}},
    {FangZhen::战3凝1, 3, {3, 0, 1}}, {FangZhen::生3凝1, 4, {0, 3, 1}}, {FangZhen::战2生2凝2, 5, {2, 2, 2}},
};

// Past a thousand, a point of strength is worth a tenth.
float benefitOf(int strength)
{
    // A strength of 1000 gives 100, and 1500 gives 105.
    return float(std::min(strength, 1000)) * 0.1f + float(std::max(0, strength - 1000)) * 0.01f;
}

int experienceOf(int combat)
{
    // Counts in full up to 1000 and by a tenth beyond, then scales and adds a fixed 250: 500 gives
    // 930, and 1500 gives 1678.
    return roundToInt((float(std::max(0, combat - 1000)) * 0.1f + float(std::min(combat, 1000))) * 1.36f) + 250;
}

// The further a strength and cohesion lie apart, the likelier a turn: for the worse when cohesion is the one behind.
int lotsFor(int strength, int cohesion)
{
    const auto [low, high] = std::minmax(strength, cohesion);
    // Strengths of 200 and 400 give 200 * 0.6 / 1000 * 200 = 24 lots. Testing for equality first
    // also keeps two zeros from dividing by zero.
    return low == high ? 0 : roundToInt(float(high - low) * 0.6f / float(low + 2 * high) * 2 * 100);
}

struct SuddenTurn {
    MenPaiTuFa trend;
    float factor;
    const char* change;
};

constexpr SuddenTurn upturn{MenPaiTuFa::上升, 1.5f, "提升"};
constexpr SuddenTurn downturn{MenPaiTuFa::下降, 0.5f, "下降"};

QString reportOf(const SuddenTurn& turn, const char* cause, const char* benefit)
{
    return QString("启禀掌门，由于今年%1，[em6]%2[/em6]大幅[em6]%3[/em6]。").arg(cause, benefit, turn.change);
}

QString turnExperience(M_MenPaiInfo& sect)
{
    // Equal values hold no lots, so the two differ whenever drawSuddenTurn comes here.
    const bool isGood = sect.f_ningjuli > sect.f_zhandouli;
    const SuddenTurn& turn = isGood ? upturn : downturn;
    sect.f_exp = roundToInt(float(sect.f_exp) * turn.factor);
    sect.f_exptufa = turn.trend;
    const char* cause =
        isGood ? "尚武之风盛行，大家热衷于相互切磋，乐此不疲" : "门派不断被打压，风光不再，门派上下均垂头丧气";
    return reportOf(turn, cause, "经验获得");
}

QString turnSalary(M_MenPaiInfo& sect)
{
    const bool isGood = sect.f_ningjuli > sect.f_shengchanli;
    const SuddenTurn& turn = isGood ? upturn : downturn;
    // The share stays unrounded: 0.5 becomes 0.75 in an upturn and 0.25 in a downturn.
    sect.f_fenglu *= turn.factor;
    sect.f_fenglutufa = turn.trend;
    const char* cause =
        isGood ? "门派副业经营得当，财源滚滚，大家均获利不菲" : "门派整顿收效极微，甚至引起了大家的厌恶";
    return reportOf(turn, cause, "俸禄加成");
}

// Gives the steward's report of it; empty in a quiet year.
QString drawSuddenTurn(M_MenPaiInfo& sect)
{
    const int combatLots = lotsFor(sect.f_zhandouli, sect.f_ningjuli);
    const int productionLots = lotsFor(sect.f_shengchanli, sect.f_ningjuli);
    // The range is at least 100 wide, which leaves room for a quiet year when the lots are few.
    // With 24 combat and 10 production lots, 0 to 23 turns the experience, 24 to 33 the salary,
    // and a higher lot nothing.
    const int lot = randomInt(0, std::max(100, combatLots + productionLots));
    if (lot < combatLots)
        return turnExperience(sect);
    return lot < combatLots + productionLots ? turnSalary(sect) : QString();
}

// Everyone already carries last year's bonus, so only the difference moves.
void setMemberBonus(M_MenPaiInfo& sect, int bonus)
{
    // std::exchange stores the new bonus and hands back the old one, so a move from 100 to 105
    // gives 5, and a drop gives a negative change.
    const int change = bonus - std::exchange(sect.f_zengyi, bonus);
    const SectProfile* profile = profileOf(hero()->f_menpai);
    if (!profile)
        return;
    const auto members =
        M_Npc::FindEntities([&](const M_Npc& npc) { return npc.f_menpai == profile->sect && isCommoner(npc); });
    for (const ShuXingType attribute : profile->attributes) {
        for (const auto& member : members)
            bonusOf(*member, attribute) += change;
        // Stands outside the member loop, so the hero gets the change once per attribute.
        bonusOf(*hero(), attribute) += change;
    }
    // Counted after both attributes have moved; any earlier, the second would be missing from the
    // hero's power.
    GongLi::Count(hero());
}

bool wouldHelp(const Policy& policy, const M_MenPaiInfo& sect)
{
    for (size_t i = 0; i < strengths.size(); ++i) {
        // One strength with a weight and room below the cap is enough: 战2凝1 still helps with
        // combat at its cap while cohesion can grow.
        if (policy.weights[i] > 0 && sect.*strengths[i].column < GetMenPaiMaxAttr(sect.f_lv))
            return true;
    }
    return false;
}

std::vector<FangZhen> drawPolicies(const M_MenPaiInfo& sect)
{
    std::vector<FangZhen> offers;
    for (const Policy& policy : policies) {
        // At the top level the whole table is on offer, even if the strengths have reached their
        // cap.
        if (sect.f_lv >= SectLevel::top || (sect.f_lv >= policy.fromLevel && wouldHelp(policy, sect)))
            offers.push_back(policy.policy);
    }
    // Reached below the top level when no policy open to the sect has anything left to raise, so
    // growing the sect is the single choice.
    if (offers.empty())
        return {FangZhen::扩大规模};
    // Random offers drop out until three remain, and the rest keep the table's order. The index
    // must stay below the size, so this relies on randomInt leaving out its upper bound.
    while (int(offers.size()) > policySlots)
        offers.erase(offers.begin() + randomInt(0, int(offers.size())));
    return offers;
}

void offerPolicies(QuestDialogueInfo& meeting, const std::vector<FangZhen>& offers)
{
    QStringList details;
    for (int slot = 0; slot < policySlots; ++slot) {
        // Slots beyond the offers still get their variables, an empty name and index 0, so a
        // single offer leaves slots 1 and 2 defined.
        const bool isFilled = slot < int(offers.size());
        const QString name = isFilled ? GetShowName(offers[slot], hero()->f_menpai) : QString();
        meeting.variables[QString("fangzhen%1").arg(slot)] = name;
        meeting.variables[QString("fangzhen_index%1").arg(slot)] = isFilled ? int(offers[slot]) : 0;
        if (isFilled)
            details << ToChnNum(slot + 1) + "·" + name + "：<size=80>" + GetDesc(offers[slot]) + "</size>";
    }
    meeting.variables["fangzhendetail"] = details.join('\n');
}

// Gives the line that reports the rise; empty at the cap.
QString AddMenPaiAttr(M_MenPaiInfo& sect, const Strength& strength, int weight)
{
    int& value = sect.*strength.column;
    // Draws about 25 to 35 points per weight and cuts them to the room below the cap: weight 2
    // draws about 50 to 70, but 30 points under the cap only 30 are added. At or above the cap the
    // result is below 1 and the strength stays as it is.
    const int rise = std::min(GetMenPaiMaxAttr(sect.f_lv) - value, randomInt(25 * weight, 35 * weight));
    if (rise < 1)
        return {};
    value += rise;
    return QString("%1 +%2").arg(strength.name).arg(rise);
}

QString expand(M_MenPaiInfo& sect)
{
    if (sect.f_lv >= SectLevel::top)
        return {};
    // The level rises first because the notices test the new one: going from 1 to 2 announces 铭刻,
    // and from 3 to 4 闭关.
    sect.f_lv += 1;
    if (sect.f_lv == SectLevel::engraving)
        GameResult::Post("「铭刻」功能解锁", ResultType::GOOD);
    else if (sect.f_lv == SectLevel::seclusion)
        GameResult::Post("「闭关」功能解锁", ResultType::GOOD);
    DS::setEvent(DS_Event::menpaidengji, sect.f_lv);
    return "门派等级 +1";
}

QString carryOutPolicy(M_MenPaiInfo& sect)
{
    if (sect.f_fangzhen == FangZhen::扩大规模)
        return expand(sect);
    const Policy* policy = std::ranges::find(policies, sect.f_fangzhen, &Policy::policy);
    // A policy without a row, such as 无, changes nothing and reports an empty text.
    if (policy == std::end(policies))
        return {};

    QStringList lines;
    for (size_t i = 0; i < strengths.size(); ++i)
        lines << AddMenPaiAttr(sect, strengths[i], policy->weights[i]);
    // Strengths that did not grow gave empty lines, which would otherwise show as gaps in the
    // report.
    lines.removeAll(QString());
    return lines.join('\n');
}

QString withTrend(MenPaiTuFa trend, const QString& text)
{
    switch (trend) {
    case MenPaiTuFa::上升: return "[em2]" + text + "[/em2]";
    case MenPaiTuFa::下降: return "[em6]" + text + "[/em6]";
    default: return text;
    }
}

} // namespace

void holdPolicyMeeting()
{
    M_MenPaiInfo& sect = *sectInfo();
    // benefitOf gives a percentage, and the division makes it a share: production 500 becomes 0.5,
    // so GetFengLu pays the leader half as much again.
    sect.f_fenglu = benefitOf(sect.f_shengchanli) / 100;
    sect.f_exp = experienceOf(sect.f_zhandouli);
    // Last year's marks are cleared before the draw, so that the panel colours only a turn of this
    // year. The benefits above must also be set by then, because a turn multiplies them.
    sect.f_zengyitufa = sect.f_fenglutufa = sect.f_exptufa = MenPaiTuFa::正常;
    setMemberBonus(sect, roundToInt(benefitOf(sect.f_ningjuli)));

    QuestDialogueInfo meeting{"ZhangMenFangZhen"};
    // f_fangzhen still holds the previous choice at this point; while it is 无, no turn is drawn.
    // GetMenPaiInfo comes after the draw so that its figures include the turn.
    meeting.variables["tufashijian"] = sect.f_fangzhen != FangZhen::无 ? drawSuddenTurn(sect) : QString();
    meeting.variables["menpaiinfo"] = GetMenPaiInfo();
    offerPolicies(meeting, drawPolicies(sect));
    HeroChanged();
    talkWithSteward(meeting);
}

QuestDialogueInfo SelectFangZhen(FangZhen fangZhen)
{
    sectInfo()->f_fangzhen = fangZhen;
    const QString name = GetShowName(fangZhen, hero()->f_menpai);
    GameResult::Post(ToShowString(hero()->f_menpai) + "今年的方针定为「" + name + "」", ResultType::NORMAL);

    return {.variables = {{"fangzhen", name}}};
}

void showMenPaiChengGuo()
{
    // The policy is carried out while the argument is being built, so the gains are already stored
    // when the conversation starts.
    talkWithSteward({"MenPaiChengGuo", {{"chengguo", carryOutPolicy(*sectInfo())}}});
}

QString GetMenPaiInfo()
{
    const M_MenPaiInfo& sect = *sectInfo();
    const QString cap = sect.f_lv < SectLevel::top ? QString("/%1").arg(GetMenPaiMaxAttr(sect.f_lv)) : QString();

    QStringList lines{QString("门派规模：%1级").arg(sect.f_lv)};
    for (const Strength& strength : strengths)
        lines << QString("%1：%2").arg(strength.name).arg(sect.*strength.column) + cap;
    if (const SectProfile* profile = profileOf(hero()->f_menpai)) {
        // The first arg call fills %1 and %2 together, and the second puts the bonus in both
        // places of %3.
        const QString bonus = QString("%1+%3，%2+%3")
                                  .arg(enumName(profile->attributes[0]), enumName(profile->attributes[1]))
                                  .arg(sect.f_zengyi);
        lines << "门派增益：" + withTrend(sect.f_zengyitufa, bonus);
    }
    // A share of 0.5 shows as "+50.00%".
    lines << "俸禄加成：" + withTrend(sect.f_fenglutufa, "+" + QString::number(sect.f_fenglu * 100, 'f', 2) + "%");
    lines << "经验获得：" + withTrend(sect.f_exptufa, QString::number(sect.f_exp));
    return "<size=84>" + lines.join('\n') + "</size>";
}

} // namespace liunian::ZhuJue
