// Only a sect's leader meets these: a demon lord who gathers his old followers, and a preceptor from beyond the passes
// who invades with his masters. Either brings six masters to a battle of seven a side.

#include "battle/GameBattle.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/random.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/side_strength.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

constexpr int masterCount = 6;
constexpr int largeSide = masterCount + 1;

struct Invader {
    const char* conversation;
    const char* label;
    const char* start;
    const char* returnKey;
    const char* mastersKey; // The masters go by this and their number.
    int weight;
    float above; // The invader's window,
    float below;
    std::optional<Sex> sex; // and sex, if it matters.
    float mastersAbove;     // The masters' window.
    float mastersBelow;
    std::optional<ItemRare> jade;
    int fameWon;
    int fameLost;
    bool isForeign;
};

const Invader demonLord{"A_DaMoTou", "大魔头",       "大魔头大战", "大魔头战斗", "DAMOTOUGAOSHOU",
                        12,          1.4f,           1.8f,         std::nullopt, 0.7f,
                        1.05f,       ItemRare::五阶, 20,           12,           false};
const Invader preceptor{"A_GuanWaiGuoShi",
                        "关外国师",
                        "关外国师大战",
                        "关外国师战斗",
                        "GUANWAIGAOSHOU",
                        15,
                        1.0f,
                        1.4f,
                        Sex::男,
                        0.75f,
                        1.15f,
                        std::nullopt,
                        16,
                        16,
                        true};

// Who comes to the defeated hero's side after the preceptor has won.
const QString abbotKey = QStringLiteral("心灯大师");

class Invasion : public FightAffair {
public:
    explicit Invasion(const Invader& invader)
        : FightAffair({.conversation = invader.conversation,
                       .fights = {{invader.start, invader.returnKey}},
                       .steps = {{"success", 1}, {"failure", 2}}}),
          m_invader(invader)
    {
    }

private:
    bool cast() override
    {
        if (hero()->f_diwei != DiWei::掌门)
            return false;
        m_invaders = templatesIn(relativeToHero(m_invader.above, m_invader.below),
                                 [&](const M_NpcGongLi& row) { return !m_invader.sex || row.f_sex == *m_invader.sex; });
        m_areas = freeAreas();
        return !m_invaders.empty() && !m_areas.empty() && !masterModels().empty() && drawJade(m_invader.jade);
    }

    int weight() const override { return m_invader.weight; }

    Rows<M_NpcGongLi> masterModels() const
    {
        return templatesIn(relativeToHero(m_invader.mastersAbove, m_invader.mastersBelow));
    }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> invader = castFighter(pick(m_invaders), {.surname = m_invader.isForeign ? "关外" : "",
                                                                  .givenName = m_invader.isForeign ? "国师" : "",
                                                                  .type = JueSeType::任务NPC红,
                                                                  .area = area});
        const QString rumour = m_invader.isForeign ? inRumour("关外国师") + "带着大批高手入侵中原，各大门派正在" +
                                                         placeInRumour(area) + "一带奋力抵挡。"
                                                   : "沉寂多年的大魔头" + namedInRumour(invader) + "突然重出江湖，于" +
                                                         placeInRumour(area) + "一带招揽旧部，妄图一统江湖。";
        createRow(m_invader.label, rumour)->f_missiontarget = invader->f_name;
    }

    QString masterKey(int number) const { return m_invader.mastersKey + QString::number(number); }

    QStringList madeCast() const override
    {
        QStringList cast{shiJian()->f_missiontarget};
        for (int number = 0; number < masterCount; ++number)
            cast << masterKey(number);
        return cast;
    }

    void dismissMasters() const
    {
        for (int number = 0; number < masterCount; ++number)
            Delete(npc(masterKey(number)), true);
    }

    QVariantMap openingVariables() const override { return {{"duishouname", shiJian()->f_missiontarget}}; }

    // The masters are made only when the battle begins: the card tells the least and the most that they can be.
    std::optional<OfferedFight> offeredFight() const override
    {
        return OfferedFight{.foes = {character()},
                            .companionPlaces = largeSide - 1,
                            .unmade = foreseenFoes(masterCount, masterModels())};
    }

    // Masters left over from a battle that never came back are dismissed first, so that the keys stay single.
    void startFight(const Fight& fight) override
    {
        dismissMasters();
        Rows<M_Npc> foes{character()};
        const Rows<M_NpcGongLi> models = masterModels();
        for (int number = 0; number < masterCount; ++number) {
            foes.push_back(castFighter(pick(models), {.key = masterKey(number)}));
        }
        GameBattle::Event_7v7(foes, fight.returnKey);
    }

    Row<M_Npc> settleFight(const Fight&, bool isWin, Outcome& outcome, QVariantMap& variables) override
    {
        dismissMasters();
        if (m_invader.isForeign)
            variables["zhujuexing"] = hero()->f_xing;
        if (isWin) {
            announceFight(outcome, character(), true);
            giveJade(m_invader.jade, 2);
            gainFame(outcome, m_invader.fameWon);
            return character();
        }
        // The fame comes back with an advert, but only the wound is listed again.
        outcome.losing();
        int& fame = hero()->f_mingsheng;
        const int loss = std::min(m_invader.fameLost, fame);
        fame -= loss;
        if (loss > 0)
            outcome.note(QString("名声 -%1").arg(loss), ResultType::BAD);
        announceFight(outcome, character(), false);
        injureIfAble(outcome);
        const Row<M_Npc> abbot = npc(abbotKey);
        return m_invader.isForeign && abbot ? abbot : character();
    }

    std::optional<Outcome::Undo> undoAfter(const Fight&, bool isWin) const override
    {
        return isWin ? std::nullopt : std::optional(Outcome::Undo::AfterRisk);
    }

    const Invader& m_invader;
    Rows<M_NpcGongLi> m_invaders;
    Rows<M_Area> m_areas;
};

const AffairKind<Invasion> A_DaMoTou(AffairType::大魔头, std::cref(demonLord));
const AffairKind<Invasion> A_GuanWaiGuoShi(AffairType::关外国师, std::cref(preceptor));

} // namespace
} // namespace liunian
