/*
 * Estimates the odds of a fight by running it several times on automatic play and counting the
 * wins. An offered fight is first turned into battle parameters; the counts are then put into
 * words for the card. The runs use the game's global chance, clock and pending battle, so these
 * are set aside and put back around them. Outcomes are remembered under a key made from the
 * parameters, and a repeated question costs no new battles.
 */
#include "battle/trial_fights.h"

#include "battle/BattleLayer.h"
#include "battle/field.h"
#include "engine/Clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "martial/JueSe.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

#include <map>

namespace liunian {
namespace {

// A fight left to run this long has stalled, and counts as not won.
constexpr double longestTrial = 900;

QString numeral(int tenths)
{
    static const QStringList numerals{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return numerals[std::clamp(tenths, 0, 10)];
}

// The hero is told apart by address, so both references must come from the same battle.
bool isStillStanding(const BattleJueSe& fighter, const BattleJueSe& hero)
{
    return &fighter != &hero && !fighter.isDead && !fighter.isFoeOf(hero);
}

// What makes two offers the same fight: everyone in it, as strong as they are now.
QString keyOf(const ScenesParam::BattleParams& params)
{
    QStringList parts{QString::number(params.zhuangtai), QString::number(params.isMaxZhenQi),
                      QString::number(int(params.field))};
    // A change in any of these figures makes a new key, and so a new trial.
    const auto add = [&](const JueSe& fighter) {
        parts << fighter.name() << QString::number(fighter.gongLi) << QString::number(fighter.tiPo)
              << QString::number(fighter.wuGongs.size());
    };
    add(params.zhuJue);
    // The bars keep the sides apart: the same fighter as companion and as foe gives two different
    // keys.
    parts << "|";
    for (const JueSe& fighter : params.duiYou)
        add(fighter);
    parts << "|";
    for (const JueSe& fighter : params.duiShou)
        add(fighter);
    return parts.join(',');
}

} // namespace

QString TrialOutcome::chanceText() const
{
    if (fought <= 0)
        return {};
    // Three wins in ten fights give 3, which reads 胜算约三成. The two ends have wordings of their own,
    // so only 1 to 9 reach the numeral.
    const int tenths = roundToInt(float(won) * 10 / float(fought));
    if (tenths <= 0)
        return "几无胜算";
    if (tenths >= 10)
        return "胜算十足";
    return "胜算约" + numeral(tenths) + "成";
}

TrialOutcome tryOut(const ScenesParam::BattleParams& params, int times)
{
    // The cards of one conversation ask about the same fight again and again.
    static std::map<QString, TrialOutcome> known;
    // The number of runs belongs to the key, because another number may give other odds.
    const QString key = keyOf(params) + "|" + QString::number(times);
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    TrialOutcome outcome;
    // On the ground it will be fought on: the large one only where the choice of companions was the large one.
    const Field& field = params.field == Scene::BigBattleScene ? bigField : normalField;
    // The trial battles must find no pending battle; the real one is put back after the loop.
    const auto pending = std::exchange(ScenesParam::battleInfo(), std::nullopt);
    for (int time = 0; time < times; ++time) {
        // The seeds run from 1 to the number of times, so a repeated trial plays the same battles.
        // This and the clock are declared before the battle and therefore outlive it, which keeps
        // its destruction under them as well.
        const RandomAside chance(std::uint64_t(time) + 1);
        const TimeAside clock;
        BattleView unseen;
        BattleLayer fight(params, field, unseen, nullptr);
        fight.setAuto(true);
        fight.start();
        Clock::drain(longestTrial);
        ++outcome.fought;
        const BattleJueSe& hero = fight.hero();
        // A battle that has not ended when the time runs out is counted as fought but not as won.
        const bool isWin = fight.phase() == BattlePhase::GameOver && !hero.isDead;
        outcome.won += isWin;
        if (hero.isDead && std::ranges::any_of(fight.fighters(), [&](const BattleJueSe& fighter) {
                return isStillStanding(fighter, hero);
            }))
            ++outcome.lostWithSideStanding;
    }
    ScenesParam::battleInfo() = pending;
    // Keeps the memory bounded. It is emptied before the new outcome is stored, so that one stays.
    if (known.size() > 200)
        known.clear();
    known[key] = outcome;
    return outcome;
}

std::optional<TrialOutcome> tryOut(const OfferedFight& fight)
{
    if (fight.unmade.count > 0 || !fight.ways.empty() || !hero())
        return std::nullopt;
    std::vector<JueSe> foes;
    for (const Row<M_Npc>& foe : fight.foes) {
        if (foe)
            foes.push_back(fight.scalesFoes ? DuiShou(foe) : JueSe(foe));
    }
    // Rows that are gone were skipped above, so the list can be empty although foes were offered.
    if (foes.empty())
        return std::nullopt;
    std::vector<JueSe> side;
    Rows<M_Npc> allies = fight.allies;
    const Rows<M_Npc> party = firstPickedCompanions(fight.companionPlaces, fight.companionPlaces > 2);
    allies.insert(allies.end(), party.begin(), party.end());
    for (const Row<M_Npc>& ally : allies) {
        if (ally)
            side.emplace_back(ally);
    }
    ScenesParam::BattleParams params(JueSe(hero()), side, foes, BattleBackGround::野外);
    params.zhuangtai = fight.health;
    // The limit must agree with the one used for picking companions above: two places mean the
    // normal field, three the large one.
    params.field = fight.companionPlaces > 2 ? Scene::BigBattleScene : Scene::BattleScene;
    return tryOut(params);
}

// A lone hero against three foes, winning three of ten where the figures promise a win, reads
// 以一敌三，你一倒下便算输，胜算约三成.
QString oddsText(const TrialOutcome& trial, int foes, int own, bool isCalledWon)
{
    if (trial.fought <= 0)
        return {};
    const QString chance = trial.chanceText();
    if (!isCalledWon || !trial.isLikelyLost())
        return chance;
    // The figures say one thing and the fight another: the hero's fall decides it.
    static const QStringList counts{"", "一", "二", "三", "四", "五", "六", "七"};
    // More than seven foes have no numeral here, and the phrase is left out.
    const QString outnumbered =
        own <= 1 && foes > 1 && foes < counts.size() ? "以一敌" + counts[foes] + "，" : QString();
    const QString standing = own > 1 ? "同伴还站着也不算，" : QString();
    return outnumbered + "你一倒下便算输，" + standing + chance;
}

} // namespace liunian
