// The player who trains, learns, equips, does the sect's duties and fights to win. It watches no adverts but the one
// that makes peace with a foe. One life in three it likes gathering herbs, and one in three it is taken with the ring
// of errands.

#include "battle/ScenesParam.h"
#include "bot/Player.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "bot/steps.h"
#include "engine/ConversationRunner.h"
#include "life/bag_items.h"
#include "martial/art_training.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/ChuZhanWindow.h"
#include "screens/battle/WuLinDaHuiWinWindow.h"
#include "screens/battle/WuLinDaHuiWindow.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/encounters/LittleGameWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/quests.h"

namespace liunian::bot {

namespace {

// The first that has something to do gets the move: what is free, then what is owed, then what pays best.
constexpr bool (*habits[])(Diary&){
    claimGoals,  useWhatHelps,    wearTheBest,    makeRoomForArt,  practiseArts, sellSpareGear,   goShopping,
    recruit,     followStory,     faceOwnFights,  court,           doDuty,       earnKeep,        seeDoctor,
    standTrial,  keenErrands,     nameTheSect,    inventArt,       grantWishes,  callOnTheMarket, clearCamps,
    climbTower,  enterTournament, duelRivalSects, faceTrouble,     makePeace,    huntTreasure,    raceRivals,
    takeLessons, drill,           gatherHerbs,    takeCommissions, runErrands,   huntOutlaws,     train,
};

// For whoever tunes the balance from a trace.
void takeStock()
{
    const M_ZhuJue& self = *hero();
    QStringList stock{QString("== %1: %2").arg(self.f_old).arg(self.f_gongli), enumName(self.f_diwei)};
    for (const int figure : {self.f_lvli, self.f_gengu, self.f_tipo, self.f_shenfa})
        stock << QString::number(figure);
    stock << QString("cultivation %1 experience %2 money %3 contribution %4")
                 .arg(self.f_wuxuexiuwei)
                 .arg(self.f_wxexp)
                 .arg(self.f_gold)
                 .arg(self.f_gongxian);
    stock << QString("party %1").arg(partyPower());
    if (const Row<M_RenWu> errands =
            M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::跑环; }))
        stock << QString("ring %1").arg(errands->f_intparam2);
    for (const QString& uid : {self.f_wq1_uid, self.f_fj_uid}) {
        if (const Row<M_XingNang> piece = findGear(uid))
            stock << enumName(piece->f_rare);
    }
    for (const Row<M_JSWugong>& known : heroArts())
        stock << enumName(artOf(*known)->f_rare) + enumName(known->f_wugongtype) + QString::number(known->f_currentlv);
    noteStep(stock.join(' '));
}

class CarefulPlayer : public Player {
public:
    explicit CarefulPlayer(std::uint64_t seed)
    {
        m_diary.likesGathering = seed % 3 == 1;
        m_diary.likesErrands = seed % 3 == 2;
    }

    void usePage(Screen& page) override
    {
        if (qobject_cast<FuBenPage*>(&page))
            return goThroughDungeon(page);
        // A story's next step comes before the rest, since what the hero wears can be part of it. A habit that has
        // led away from the pages, to a window or a fight, ends the move even if its errand came to nothing.
        const auto isMoveOver = [this](auto habit) { return habit(m_diary) || front().kind != Front::Page; };
        if (isMoveOver(followStory) || std::ranges::any_of(habits, isMoveOver))
            return;
        takeStock();
        fromBottomBar("nextyearclick");
    }

    void useWindow(Screen& window) override
    {
        if (qobject_cast<LittleGameWindow*>(&window))
            playLittleGame(window);
        else if (qobject_cast<ChuZhanWindow*>(&window))
            pickCompanions(window);
        else if (const auto* result = qobject_cast<BattleResult*>(&window))
            leaveField(window, result->isWin());
        else if (qobject_cast<WuLinDaHuiWindow*>(&window))
            press(window, "OnClick");
        else if (qobject_cast<WuLinDaHuiWinWindow*>(&window))
            press(window, "claim");
        else if (window.metaObject()->indexOfMethod("dismiss()") >= 0)
            press(window, "dismiss");
        else
            wait(1);
    }

    void converse() override
    {
        if (choices().isEmpty())
            tapLine();
        else if (!m_diary.likesGathering || !keepHerbs(conversations().title()))
            answer();
    }

    // The computer plays the hero as well as it plays the foes, so an outcome tells how the two sides are matched.
    void fight(BattleScene& scene) override
    {
        if (!scene.isAuto())
            press(scene, "autoBattle");
        wait(5);
    }

private:
    static void leaveField(Screen& result, bool isWin)
    {
        QString sides[2];
        BattleLayer& fight = findScreen<BattleScene>()->fight();
        for (const BattleJueSe& fighter : fight.fighters())
            sides[fighter.isFoeOf(fight.hero())] += QString(" %1").arg(fighter.jueSe.gongLi);
        noteStep((isWin ? "** won" : "** lost") + sides[0] + " against" + sides[1] + ' ' +
                 ScenesParam::battleInfo()->missionMsg);
        press(result, "exitBattle");
    }

    Diary m_diary;
};

} // namespace

bool Diary::isNew(const QString& errand)
{
    if (std::exchange(m_age, hero()->f_old) != m_age)
        m_errands.clear();
    if (m_errands.contains(errand))
        return false;
    m_errands.insert(errand);
    return true;
}

std::unique_ptr<Player> carefulPlayer(std::uint64_t seed)
{
    return std::make_unique<CarefulPlayer>(seed);
}

} // namespace liunian::bot
