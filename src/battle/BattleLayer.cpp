/*
 * Runs a fight as a chain of turns between stretches of clock time. tick queues the fighters whose
 * gauges are full, nextTurn takes them from the queue, and jueseMove and jueSeAttack carry an
 * action out as coroutines with timed waits. A blow leads to checkEnd, which ends the fight,
 * starts a waiting counterblow or calls nextTurn again; the clock restarts once the queue is
 * empty. m_phase tells which stage is on and guards the player's choices, and GameOver is final.
 */
#include "battle/BattleLayer.h"

#include "battle/tactics.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

constexpr FieldPoint tutorialHeroPlace{0, -150};
constexpr FieldPoint tutorialFoePlace{0, 150};

constexpr float walkingSpeed = 450;
constexpr float pauseAfterWalking = 0.2f;
constexpr float chargeSeconds = 0.3f;
constexpr float blowSeconds = 1.5f;
constexpr float revivalSeconds = 0.5f;

float secondsToLand(const ZhaoShi& move)
{
    return isBigMove(move.slashFX) ? 0.7f : 0.1f;
}

float secondsToFly(float distance)
{
    return distance / 900 * 0.4f;
}

void recordOutcome(ScenesParam::BattleInfo& info, bool isWin)
{
    info.isWin = isWin;
    if (isWin && info.npc && (info.type == BattleType::袭击 || info.type == BattleType::野怪))
        info.npc->f_isescape = true;
}

} // namespace

BattleLayer::BattleLayer(const ScenesParam::BattleParams& params, const Field& field, BattleView& view, QObject* parent)
    : QObject(parent), m_field(field), m_view(view), m_isTutor(params.isTutor)
{
    enlist(params);
    if (params.isMaxZhenQi)
        hero().addZhenQi(float(hero().maxzhenqi));
    // Waits until all are enlisted, since each passive is handed the holder's whole side, the
    // holder included.
    for (const BattleJueSe& holder : m_fighters) {
        for (const Passive& passive : holder.passives) {
            for (BattleJueSe& other : m_fighters) {
                if (!holder.isFoeOf(other))
                    passive.onInitFinish(other);
            }
        }
    }
}

BattleLayer::~BattleLayer()
{
    // A fight destroyed while paused must give back its hold on the clock.
    resume();
}

void BattleLayer::enlist(const ScenesParam::BattleParams& params)
{
    const auto place = [this](const JueSe& profile, BattleJueSeType type, int zhuangtai, FieldPoint where) {
        // The base is private, so the conversion has to be made here; emplace_back could not make
        // it when constructing the fighter.
        IBattleJueSeCall& owner = *this;
        m_fighters.emplace_back(profile, int(m_fighters.size()), type, owner, zhuangtai).pos = where;
    };
    StartSlots ours(m_field.slotsPerSide);
    StartSlots theirs(m_field.slotsPerSide);
    // The hero goes in first: its ID is the size of the deque, still 0, and hero() is the front.
    // zhuangtai applies to the hero's side, while opponents start at 100 percent.
    place(params.zhuJue, BattleJueSeType::ZhuJue, params.zhuangtai,
          m_isTutor ? tutorialHeroPlace : ours.draw(m_field.heroBaseY));
    for (const JueSe& teammate : params.duiYou)
        place(teammate, BattleJueSeType::DuiYou, params.zhuangtai, ours.draw(m_field.allyBaseY));
    for (const JueSe& opponent : params.duiShou)
        place(opponent, BattleJueSeType::DuiShou, 100, m_isTutor ? tutorialFoePlace : theirs.draw(m_field.foeBaseY));
}

void BattleLayer::start()
{
    // With no opponents this wins at once; otherwise it leads to nextTurn, which finds an empty
    // queue and starts the clock.
    checkEnd();
}

std::vector<BattleJueSe*> BattleLayer::livingFoesOf(const BattleJueSe& fighter)
{
    std::vector<BattleJueSe*> foes;
    for (BattleJueSe& other : m_fighters) {
        if (!other.isDead && other.isFoeOf(fighter))
            foes.push_back(&other);
    }
    return foes;
}

std::vector<BattleJueSe*> BattleLayer::targetsOf(const BattleJueSe& fighter, const BattleAction& action)
{
    const Outline outline = outlineOf(action.zhaoShi->attackArea);
    std::vector<BattleJueSe*> targets = livingFoesOf(fighter);
    // Measured from the destination, not from where the fighter stands, so an action can be tried
    // out before the walk.
    std::erase_if(targets, [&](const BattleJueSe* foe) {
        return !touchesPiece(outline, action.destination, action.attackRotation, foe->pos);
    });
    return targets;
}

void BattleLayer::tick()
{
    for (BattleJueSe& fighter : m_fighters) {
        if (!fighter.isDead)
            fighter.Rounding();
    }
    m_view.showProgress();
    if (m_waiting.empty())
        return;
    // Equal overshoots keep the order of the IDs, in which the fighters were queued.
    std::ranges::stable_sort(m_waiting, std::greater(), &BattleJueSe::actionYouxianji);
    // Must come before nextTurn, which starts the clock again if nobody in the queue can act.
    m_clock.stop();
    nextTurn();
}

void BattleLayer::nextTurn()
{
    m_isCountering = false;
    // A fighter may have died or been sealed since it was queued. It loses this turn without
    // actionFinish, so its gauge is not lowered.
    while (!m_waiting.empty() && !m_waiting.front()->canAction())
        m_waiting.pop_front();
    if (m_waiting.empty()) {
        m_actor = nullptr;
        m_phase = BattlePhase::Rounding;
        m_clock.start();
        m_view.showProgress();
        return;
    }

    BattleJueSe& fighter = *m_waiting.front();
    m_waiting.pop_front();
    m_actor = &fighter;
    const bool isHero = &fighter == &hero();
    if (isHero && !m_isAuto && !m_field.isBig) {
        m_phase = BattlePhase::ZhuJueAction;
        m_view.showHeroTurn();
    } else if (m_isTutor && !isHero) {
        // Everyone stands still for the pupil.
        fighter.actionFinish(nullptr);
        nextTurn();
    } else {
        qiTaAction(fighter);
    }
}

void BattleLayer::qiTaAction(BattleJueSe& fighter)
{
    const auto isSideMate = [&](const BattleJueSe& other) {
        return &other != &fighter && !other.isDead && !other.isFoeOf(fighter);
    };
    const auto sideMates = int(std::ranges::count_if(m_fighters, isSideMate));
    jueseMove(fighter, planTurn(fighter, livingFoesOf(fighter), sideMates, m_field));
}

// The action is passed by value because the coroutine outlives its caller's copy. The phase
// changes before the first wait, so a second confirmation during the walk does nothing. A walk of
// 900 takes 2 seconds, and the pause adds 0.2.
Task BattleLayer::jueseMove(BattleJueSe& fighter, BattleAction action)
{
    m_phase = BattlePhase::Acting;
    const float seconds = (action.destination - fighter.pos).length() / walkingSpeed;
    m_view.showMove(fighter, action.destination, seconds);
    m_view.showProgress();
    co_await Wait{this, seconds + pauseAfterWalking};

    fighter.pos = action.destination;
    jueSeAttack(fighter, action);
}

Task BattleLayer::jueSeAttack(BattleJueSe& fighter, BattleAction action)
{
    fighter.facing = action.attackRotation;
    m_view.showFacing(fighter);
    if (!action.hasTarget) {
        m_view.showRest(fighter);
        finishAction(fighter, nullptr);
        nextTurn();
        co_return;
    }

    const ZhaoShi& move = *action.zhaoShi;
    m_view.showCharge(fighter, move);
    co_await Wait{this, move.isBasic() ? 0 : chargeSeconds};

    fighter.useZhaoShi(move);
    m_view.showBlow(fighter, move);
    m_view.showProgress();
    co_await Wait{this, secondsToLand(move)};

    // Each hit runs on as a coroutine of its own, so the targets are struck together and not in
    // turn.
    for (BattleJueSe* target : targetsOf(fighter, action))
        jueSeBeHurt(fighter, *target, action);
    m_view.showProgress();
    co_await Wait{this, blowSeconds - secondsToLand(move)};

    m_view.hideBlow();
    // A counterblow costs energy but no gauge, since it is not the fighter's own turn.
    if (!m_isCountering)
        finishAction(fighter, &move);
    checkEnd();
}

// The hit is resolved at once, and shown when the blow has crossed the distance.
Task BattleLayer::jueSeBeHurt(BattleJueSe& attacker, BattleJueSe& target, BattleAction action)
{
    // Hit and revival are both settled before the first wait, so checkEnd does not depend on how
    // long the flight takes to show.
    const AttackResult result = attack(attacker, target, action);
    const std::optional<AttackResult> revival = target.isDead ? target.onDead() : std::nullopt;
    co_await Wait{this, secondsToFly((target.pos - attacker.pos).length())};

    if (result.damageType == DamageType::Normal)
        m_view.showImpact(target, *action.zhaoShi);
    showResult(target, result);
    if (revival) {
        co_await Wait{this, revivalSeconds};
        showResult(target, *revival);
    }
}

void BattleLayer::finishAction(BattleJueSe& fighter, const ZhaoShi* move)
{
    if (const std::optional<AttackResult> healing = fighter.actionFinish(move))
        showResult(fighter, *healing);
}

void BattleLayer::checkEnd()
{
    // The hero's death is looked at first, so falling together with the last opponent is a defeat.
    if (hero().isDead || livingFoesOf(hero()).empty()) {
        finish(!hero().isDead);
        return;
    }
    std::erase_if(m_counters, [](const CounterInfo& counter) { return counter.fighter->isDead; });
    if (m_counters.empty()) {
        nextTurn();
        return;
    }
    // Copied, as pop_front destroys the element. Counterblows are struck without a walk, one after
    // another, each coming back here when it is over.
    const CounterInfo counter = m_counters.front();
    m_counters.pop_front();
    m_isCountering = true;
    jueSeAttack(*counter.fighter, counter.action);
}

void BattleLayer::zhuJueActionConfirm(const BattleAction& action)
{
    if (isChoosing())
        jueseMove(hero(), action);
}

void BattleLayer::swapWuqi()
{
    if (isChoosing() && hero().jueSe.canSwapWuqi())
        hero().SwapWuqi();
}

void BattleLayer::setAuto(bool isAuto)
{
    m_isAuto = isAuto;
    if (isAuto && isChoosing())
        qiTaAction(hero());
}

SkipOutlook BattleLayer::skipOutlook() const
{
    const BattleJueSe& us = m_fighters.front();
    // Half health, a gongLi of 1000 and a GetDengJiPercent of 0.2 would count as 0.5 * 1000 * 1.2
    // = 600. Equal sums go to the hero's side.
    SkipOutlook outlook;
    for (const BattleJueSe& fighter : m_fighters) {
        const int gap = int(fighter.jueSe.dengJi) - int(us.jueSe.dengJi);
        (fighter.isFoeOf(us) ? outlook.theirs : outlook.ours) += fighter.healthShare() * float(fighter.jueSe.gongLi) *
                                                                 (1 + ScenesParam::BattleParams::GetDengJiPercent(gap));
    }
    // A skip during the deciding blow must not overturn it.
    outlook.isWin = !us.isDead && outlook.ours >= outlook.theirs;
    return outlook;
}

void BattleLayer::tiaoGuo()
{
    tiaoGuo(skipOutlook());
}

void BattleLayer::tiaoGuo(const SkipOutlook& shown)
{
    // Without this, a skip after the end would be kept in m_skipped though it decided nothing.
    if (m_phase == BattlePhase::GameOver)
        return;
    m_skipped = shown;
    finish(m_skipped->isWin);
}

void BattleLayer::pause()
{
    if (!std::exchange(m_isPaused, true))
        Clock::hold(this);
}

void BattleLayer::resume()
{
    if (std::exchange(m_isPaused, false))
        Clock::letGo(this);
}

void BattleLayer::finish(bool isWin)
{
    // The phase changes before anything else, so a second outcome finds GameOver and stops here.
    if (std::exchange(m_phase, BattlePhase::GameOver) == BattlePhase::GameOver)
        return;
    m_clock.stop();
    // Pending calls must go, or a step under way could start another turn after the end.
    Clock::cancelCallsOf(this);
    resume();
    m_actor = nullptr;
    if (auto& info = ScenesParam::battleInfo())
        recordOutcome(*info, isWin);
    m_view.showEnd(isWin);
}

void BattleLayer::jueSeAction(BattleJueSe& fighter)
{
    m_waiting.push_back(&fighter);
}

void BattleLayer::addCounter(BattleJueSe& fighter, const BattleAction& action)
{
    // Nothing answers a counterblow, so two fighters cannot go on countering each other.
    if (!m_isCountering)
        m_counters.push_back({&fighter, action});
}

void BattleLayer::showResult(const BattleJueSe& fighter, const AttackResult& result)
{
    m_view.showResult(fighter, result);
    m_view.showStatus(fighter);
}

} // namespace liunian
