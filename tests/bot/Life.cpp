/*
 * Plays one life from the title screen to its settlement with nobody at the controls, and records
 * how it went. Each round of play asks what is in front, lets observe book the state and
 * watchProgress count the moves, then has move answer the screen, leaving ordinary ones to
 * m_player. The fields that observe fills are what summary later prints. Observation comes before
 * the move, since a move may close the very screen that tells how the life ended.
 */
#include "bot/Life.h"

#include "bot/eyes.h"
#include "bot/reach.h"
#include "bot/soundness.h"
#include "bot/steps.h"
#include "engine/Clock.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/files.h"
#include "engine/random.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/sects.h"
#include "persistence/DB.h"
#include "screens/battle/BattleScene.h"
#include "screens/shell/ChuangJianPage.h"
#include "screens/shell/CunDangWindow.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/DiffcultWindow.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/MainScene.h"
#include "screens/shell/MoShiPage.h"
#include "screens/shell/TongGuanWindow.h"
#include "screens/shell/VandorZhuanPage.h"
#include "shell/meridians.h"
#include "shell/new_life.h"
#include "shell/scenarios.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian::bot {
namespace {

constexpr double frameSeconds = 0.05;
constexpr int measuredAges[]{20, 30, 40, 55, 65};

// Far beyond what any style needs.
constexpr int mostMovesInAYear = 30'000;
constexpr int mostMovesOnOneThing = 5'000;
// Two fighters who heal faster than they hurt would go on for ever.
constexpr int mostMovesInAFight = 600;

bool isLiving()
{
    // observe reads the hero's row only behind this test, which keeps it away during a scene
    // change or before a game has begun.
    return findScreen<MainScene>() && !stage().isChangingScene() && option()->f_gamestarted;
}

bool hasStoryLeft()
{
    // At the starting age the story counts as unfinished even when no main quest is found.
    return hero()->f_old <= startingAge ||
           M_RenWu::FindEntity([](const M_RenWu& quest) { return quest.f_missiontype == MissionType::主线任务; });
}

// A lost fight to the death is told as a retirement, so the window alone cannot tell the two apart.
QString endingOf(const GameOverWindow& window, bool hasJustFought)
{
    const QString manner = hasJustFought                              ? "defeated"
                           : window.property("isRetirement").toBool() ? "retired"
                                                                      : "old-age";
    // In a normal life whose story is done the manner gets a prefix, as in "story+retired".
    return isNormalMode() && !hasStoryLeft() ? "story+" + manner : manner;
}

} // namespace

std::vector<MenPai> openSects()
{
    std::vector<MenPai> sects;
    // The loop ends before 江湖, and sects without a profile are left out.
    for (int sect = 0; sect < int(MenPai::江湖); ++sect) {
        if (profileOf(MenPai(sect)))
            sects.push_back(MenPai(sect));
    }
    return sects;
}

void Life::play()
{
    seedRandom(m_plan.seed);
    forgetRows();
    // Earlier saves have to be written out before the count is taken, or their bytes would be
    // charged to this life.
    DB::finishSaving();
    const qint64 writtenBefore = bytesWritten();
    lookBeforeEveryDeed([this] {
        // When observe has already looked in this round, the first deed only clears the flag;
        // further deeds in the same round look again.
        if (!std::exchange(m_hasPayLooked, false) && !m_isSettled && isLiving()) {
            m_pay.watch(front());
            noteLedger();
        }
    });
    // The title ends the loop only after settlement, since a life also begins there.
    for (Front ahead = front(); !m_isSettled || ahead.kind != Front::Title; ahead = front()) {
        lookAtScreens();
        observe(ahead);
        if (stopsAt(ahead))
            break;
        watchProgress(ahead);
        if (!m_player.stray())
            move(ahead);
        m_hasPayLooked = false;
        wait(frameSeconds);
    }
    // The hook holds this object's address, so it is taken away before play returns.
    lookBeforeEveryDeed({});
    DB::finishSaving();
    noteStep(QString("ledger end points %1").arg(DB::LoadKeyToInt(DBKey::JingMaiPoint)));
    m_bytesWritten = bytesWritten() - writtenBefore;
}

QString Life::summary() const
{
    QString line = QString("seed %1  %2  age %3  %4  power").arg(m_plan.seed).arg(m_who).arg(m_age).arg(m_ending, -13);
    for (const int age : measuredAges)
        line +=
            QString("  %1: %2").arg(age).arg(m_powerAtAge.contains(age) ? QString::number(m_powerAtAge[age]) : "-", 5);
    line += QString("  written %1 MB").arg(double(m_bytesWritten) / 1e6, 0, 'f', 1);
    QStringList ranks;
    for (DiWei rank = DiWei::入门弟子; rank <= DiWei::掌门; rank = DiWei(int(rank) + 1))
        ranks << (m_rankAt.contains(rank) ? QString::number(m_rankAt[rank]) : "-");
    line += "  ranks " + ranks.join('/') +
            QString("  leads at %1").arg(m_rankAt.contains(DiWei::掌门) ? QString::number(m_rankAt[DiWei::掌门]) : "-");
    QStringList duties;
    // Finished over received: three received and two finished read 2/3.
    for (const auto& [kind, count] : m_duties.asKeyValueRange())
        duties << QString("%1 %2/%3").arg(kind).arg(count.second).arg(count.first);
    return duties.isEmpty() ? line : line + "  duties " + duties.join(", ");
}

bool Life::stopsAt(const Front& ahead)
{
    // Stopping waits for a page, so that the save is not made in the middle of a fight or a talk.
    // A stopAge of 0 or less switches it off.
    if (m_plan.stopAge <= 0 || ahead.kind != Front::Page || !isLiving() || hero()->f_old < m_plan.stopAge)
        return false;
    m_ending = "stopped";
    DB::Save();
    return true;
}

// With a steady plan, a line that ends in "saved" follows a write of the life's file: what it notes is what that save
// held, unless the deed changed more after saving.
void Life::noteLedger()
{
    // Shared by all lives of the process. While it is still empty, an existing file counts as
    // newly saved.
    static std::optional<FileStamp> lastWritten;
    bool isSaved = false;
    if (m_plan.isSteady) {
        // The file is stamped after pending writes are through; a stamp read earlier could belong
        // to the save before.
        DB::finishSaving();
        const Row<M_CunDangs> slot = M_CunDangs::FindEntity([](const M_CunDangs& row) {
            return row.f_isnormalmode == isNormalMode() && row.f_slotid == option()->f_slotid;
        });
        const std::optional<FileStamp> written =
            slot && !slot->f_savepath.isEmpty() ? stampOf(dataPath(slot->f_savepath)) : std::nullopt;
        isSaved = written && !(lastWritten && *lastWritten == *written);
        lastWritten = written;
    }
    const M_ZhuJue& self = *hero();
    const QString ledger = QString("ledger age %1 gold %2 exp %3 contribution %4 points %5")
                               .arg(self.f_old)
                               .arg(self.f_gold)
                               .arg(self.f_wxexp)
                               .arg(self.f_gongxian)
                               .arg(DB::LoadKeyToInt(DBKey::JingMaiPoint));
    // The exchange stands first so that m_ledger is renewed even when isSaved alone would decide.
    if (std::exchange(m_ledger, ledger) != ledger || isSaved)
        noteStep(isSaved ? ledger + " saved" : ledger);
}

// Only the duties that one sect alone hands out are counted.
void Life::countDuties()
{
    const Row<M_RenWu> duty = M_RenWu::FindEntity([](const M_RenWu& quest) {
        return quest.f_missiontype == MissionType::门派任务 && quest.f_questtype >= QuestType::门派_少林_指导武功 &&
               quest.f_questtype != QuestType::门派_生产;
    });
    if (!duty)
        return;
    const QString kind = enumName(duty->f_questtype).section('_', -1);
    // A change of name marks a new duty. Its step 10 is counted once, as m_isDutyDone stays set
    // until the next change.
    if (std::exchange(m_duty, duty->f_name) != duty->f_name) {
        ++m_duties[kind].first;
        m_isDutyDone = false;
    }
    if (duty->f_step == 10 && !std::exchange(m_isDutyDone, true))
        ++m_duties[kind].second;
}

// Down the line, each acupoint once the one before it is open, until the points or the unlocked meridians run out.
void Life::openMeridians()
{
    Meridians::load();
    const auto next = [] {
        for (int meridian = int(JingMai::任脉); meridian <= int(JingMai::带脉); ++meridian) {
            for (const Row<M_JingMai>& acupoint : Meridians::acupointsOf(JingMai(meridian))) {
                if (Meridians::canOpen(*acupoint))
                    return acupoint;
            }
        }
        return Row<M_JingMai>();
    };
    // The search starts over from the first meridian after each opening, and an empty row ends it.
    while (const Row<M_JingMai> acupoint = next()) {
        Meridians::open(*acupoint);
        noteStep("opened " + acupoint->f_name);
    }
}

void Life::move(const Front& ahead)
{
    switch (ahead.kind) {
    case Front::Cover: return waitForCover();
    case Front::Tutorial: return m_player.learn();
    // chooseSect and passGate return false when the screen is not theirs, and then the player's
    // general handling takes over.
    case Front::Conversation: return chooseSect() ? void() : m_player.converse();
    case Front::Window: return passGate(ahead) ? void() : m_player.useWindow(*ahead.screen);
    case Front::Page: return m_player.usePage(*ahead.screen);
    case Front::Title: return enter(ahead);
    case Front::Fight:
        // m_movesOfKind counts the rounds spent fighting without a break; once it passes the
        // limit, the fight is skipped instead of played.
        return m_movesOfKind > mostMovesInAFight ? press(*ahead.screen, "tiaoGuo")
                                                 : m_player.fight(*ahead.as<BattleScene>());
    }
}

void Life::observe(const Front& ahead)
{
    if (ahead.as<JieSuanWindow>()) {
        // The settlement may be in front for several rounds, but its points are noted and spent
        // once. The note comes first, because opening meridians may use the points up.
        if (!std::exchange(m_isSettled, true)) {
            noteStep(QString("ledger settled points %1").arg(DB::LoadKeyToInt(DBKey::JingMaiPoint)));
            if (m_plan.opensMeridians)
                openMeridians();
        }
        // No ending was noted on the way, so the life came here without a game-over or clearing
        // window being seen.
        if (m_ending.isEmpty())
            m_ending = "deleted";
    }
    // Windows and covers leave the flag as it is, so a game-over window still knows of the fight
    // before it; a conversation clears it.
    if (ahead.kind == Front::Fight || ahead.kind == Front::Conversation)
        m_hasJustFought = ahead.kind == Front::Fight;
    if (m_isSettled || !isLiving())
        return;

    checkHero();
    noteLedger();
    m_pay.watch(ahead);
    m_hasPayLooked = true;
    countDuties();
    watchEnds();
    // Only the first age at each rank is kept, as a rank already in the map is passed over.
    if (isNormalMode() && hero()->f_menpai != MenPai::江湖 && !m_rankAt.contains(hero()->f_diwei))
        m_rankAt[hero()->f_diwei] = hero()->f_old;
    if (std::exchange(m_age, hero()->f_old) != m_age) {
        noteStep(QString("-- age %1, power %2").arg(m_age).arg(hero()->f_gongli));
        m_powerAtAge[m_age] = hero()->f_gongli;
        // Renews the yearly allowance that watchProgress counts against.
        m_movesThisYear = 0;
        checkWorld();
    }
    m_who = (isNormalMode() ? enumName(hero()->f_menpai) : enumName(option()->f_zhujue)) + "  " +
            enumName(option()->f_diffcult);
    // Clearing replaces an ending already noted, while a game-over window fills only an empty one.
    if (ahead.as<TongGuanWindow>())
        m_ending = "cleared";
    else if (const auto* window = ahead.as<GameOverWindow>(); window && m_ending.isEmpty())
        m_ending = endingOf(*window, m_hasJustFought);
}

void Life::watchProgress(const Front& ahead)
{
    // Back to zero when the kind changes; move uses the same count to cut long fights short.
    m_movesOfKind = std::exchange(m_lastKind, ahead.kind) == ahead.kind ? m_movesOfKind + 1 : 0;
    if (m_movesOfKind > mostMovesOnOneThing) {
        fail(ahead.kind == Front::Conversation ? "There is no way out of the conversation " + conversations().title()
             : ahead.screen ? QString("There is no way on from ") + ahead.screen->metaObject()->className()
                            : "The cover never lifts");
    }
    if (++m_movesThisYear > mostMovesInAYear)
        fail("The year cannot be turned");
}

void Life::waitForCover()
{
    // A false step means nothing is scheduled, so waiting longer would not lift the cover.
    if (!Clock::step())
        fail("The screen is covered, and nothing is under way that could uncover it");
}

// The windows at either end of a life.
bool Life::passGate(const Front& ahead)
{
    Screen& window = *ahead.screen;
    if (ahead.as<DiffcultWindow>()) {
        // The window is given the difficulty as an index that starts from zero at 简单.
        press(window, "SelectDiffuclt", {int(m_plan.difficulty) - int(Difficult::简单)});
        press(window, "startGame");
    } else if (ahead.as<DecisionWindow>() && findScreen<VandorZhuanPage>()) {
        // Decision windows met without the scenario page fall through to the player.
        press(window, "confirm");
    } else if (ahead.as<GameOverWindow>() || ahead.as<TongGuanWindow>()) {
        press(window, "settle");
        wait(1);
    } else if (ahead.as<JieSuanWindow>()) {
        press(window, "finish");
    } else {
        return false;
    }
    return true;
}

// Always through the first slot, which holds this life once it has begun.
void Life::enter(const Front& ahead)
{
    Screen& page = *ahead.screen;
    const bool isOwnHero = m_plan.hero == GameZhuJue::普通;
    if (ahead.as<StartLayer>()) {
        press(page, "startGame");
    } else if (ahead.as<MoShiPage>()) {
        press(page, isOwnHero ? "normalMode" : "vandorMode");
    } else if (ahead.as<CunDangWindow>()) {
        press(page, "showMode", {isOwnHero});
        const Rows<M_CunDangs> ownSlots =
            M_CunDangs::FindEntities([&](const M_CunDangs& slot) { return slot.f_isnormalmode == isOwnHero; },
                                     [](const M_CunDangs& a, const M_CunDangs& b) { return a.f_slotid < b.f_slotid; });
        // Nothing to resume counts as settled, so play ends at the title instead of starting a new
        // life.
        if (m_plan.isResuming && (ownSlots.empty() || !ownSlots.front()->f_isplaying)) {
            noteStep("ledger nothing to resume");
            m_isSettled = true;
            m_ending = "none";
            return;
        }
        press(page, "play", {0});
    } else if (ahead.as<ChuangJianPage>()) {
        // 古墓派 gets a heroine and 少林寺 a hero; elsewhere an even seed gives a heroine, as 4 does.
        const bool isHeroine = m_plan.sect == MenPai::古墓派 || (m_plan.sect != MenPai::少林寺 && m_plan.seed % 2 == 0);
        press(page, "changeSex", {isHeroine});
        press(page, "continueGame");
    } else if (ahead.as<VandorZhuanPage>()) {
        const Rows<M_VandorJuBen> listed = listedScenarios();
        press(page, "selectJuben", {int(std::ranges::find(listed, scenarioOf(m_plan.hero)) - listed.begin())});
    } else {
        press(page, "back");
    }
}

// A sect may turn the child away. The next one is tried then.
bool Life::chooseSect()
{
    if (conversations().title() != "XuanZeMenPai" || choices().isEmpty())
        return false;
    if (choose("就拜入")) {
        m_sectsAsked = 0;
        return true;
    }
    std::vector<MenPai> sects = openSects();
    std::ranges::rotate(sects, std::ranges::find(sects, m_plan.sect));
    // Each refusal moves one on and wraps round: with four sects and the third planned, the order
    // asked is 3, 4, 1, 2 and then 3 again.
    return choose(ToShowString(sects[size_t(m_sectsAsked++) % sects.size()]));
}

} // namespace liunian::bot
