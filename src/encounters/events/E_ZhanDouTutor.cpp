// The lesson in fighting at nineteen: a visiting swordsman shows how it is done, then lends his servant for practice.
// It is never drawn; the year brings it by itself.

#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "encounters/events/DrawnEvent.h"
#include "encounters/events/GameEvent.h"
#include "life/hero.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

class E_ZhanDouTutor : public DrawnEvent {
public:
    E_ZhanDouTutor()
        : DrawnEvent(
              {.conversation = "ZhanDouTutor", .steps = {{"demonstrated", Demonstrated}, {"practised", Practised}}})
    {
    }

private:
    static constexpr int Demonstrated = 1;
    static constexpr int Practised = 2;

    static Row<M_Npc> tutor() { return M_Npc::GetEntity("名士"); }

    bool cast() override { return bool(tutor()); }
    int weight() const override { return 1; }
    void stage() override { open(heroSteward(), names()); }

    static QVariantMap names() { return {{"zhujuename", fullName(hero())}}; }

    const Keys& keys() const override
    {
        static const Keys table{
            {"战斗教学演示开始", &E_ZhanDouTutor::demonstrate},
            {"战斗教学演示", &E_ZhanDouTutor::afterDemonstration, SentBy::Game},
            {"战斗教学练习开始", &E_ZhanDouTutor::practise},
            {"战斗教学练习", &E_ZhanDouTutor::afterPractice, SentBy::Game},
            {"战斗教学结束", &E_ZhanDouTutor::end},
        };
        return table;
    }

    void demonstrate() { GameBattle::Event_Tutor(tutor(), M_Npc::GetEntity("霍青木高手"), "战斗教学演示"); }
    void afterDemonstration() { openAt(LIUNIAN_STEP(Demonstrated), tutor(), names()); }

    void practise()
    {
        GameBattle::Event_1v1(M_Npc::GetEntity("名士家仆"), "战斗教学练习");
        // A lesson is the player's to play, however the last fight was played.
        ScenesParam::battleParams()->isByHand = true;
    }

    void afterPractice() { openAt(LIUNIAN_STEP(Practised), tutor(), names()); }
    void end() { finish(); }
};

const UndrawnEventKind<E_ZhanDouTutor> kind(GameEvent::battleLesson);

} // namespace
} // namespace liunian
