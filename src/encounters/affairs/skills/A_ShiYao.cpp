// An alchemist of the world looks for someone to try her new pill. It raises one of the hero's attributes, or now and
// then lowers it, which an advert can take back. The test costs nothing else, and she stays where she is.

#include "dialogue/emphasis.h"
#include "encounters/affairs/MenuAffair.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

constexpr int Gain = 1;
constexpr int Loss = 2;
constexpr int trainingCeiling = 999;

// The pointer leads into the hero's own row, so writing through it changes the hero at once, while
// the ceiling is only a number worked out when the list is built. Both users therefore build a
// fresh list.
struct Attribute {
    ShuXingType type;
    int* value;
    int ceiling;
};

std::vector<Attribute> attributes()
{
    M_ZhuJue& zhuJue = *hero();
    return {{ShuXingType::膂力, &zhuJue.f_lvli, zhuJue.f_lvli_max_plus + trainingCeiling},
            {ShuXingType::根骨, &zhuJue.f_gengu, zhuJue.f_gengu_max_plus + trainingCeiling},
            {ShuXingType::体魄, &zhuJue.f_tipo, zhuJue.f_tipo_max_plus + trainingCeiling},
            {ShuXingType::身法, &zhuJue.f_shenfa, zhuJue.f_shenfa_max_plus + trainingCeiling}};
}

// The casting keeps the alchemists it found and staging picks one of them. The pill is judged
// later against the hero as he is then, because his attributes may have moved since the casting.
class A_ShiYao : public MenuAffair {
public:
    A_ShiYao() : MenuAffair({.label = "试药", .conversation = "A_ShiYao", .steps = {{"gain", Gain}, {"loss", Loss}}}) {}

private:
    bool cast() override
    {
        m_alchemists = M_Npc::FindEntities([](const M_Npc& npc) {
            // Her area key must also resolve to a district row, because the rumour names the
            // district.
            return !npc.f_isteammate && npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && npc.f_liandan >= 1 &&
                   npc.f_sex == Sex::女 && M_Area::GetEntity(npc.f_area);
        });
        // One attribute at 0 or at its ceiling is enough to keep the affair away. With no bonus to
        // the maximum the ceiling is 999.
        const auto isOpen = [](const Attribute& a) { return *a.value > 0 && *a.value < a.ceiling; };
        return !m_alchemists.empty() && std::ranges::all_of(attributes(), isOpen);
    }

    int weight() const override { return 11; }

    void stage() override
    {
        const Row<M_Npc> alchemist = pick(m_alchemists);
        const QString rumour = inRumour(districtOf(*alchemist)) + "的" +
                               inRumour(alchemist->f_xing + alchemist->f_ming) +
                               "研制出了一种新的丹药，正在寻找愿意帮她试药的人。";
        createRow("试药", rumour)->f_missiontarget = alchemist->f_name;
    }

    QVariantMap entryVariables(const Row<M_Npc>&) const override { return {{"chenghu", GetChengHu(hero()->f_sex)}}; }

    const Keys& keys() const override
    {
        static const Keys table{{"试药服下丹药", &A_ShiYao::takePill}};
        return table;
    }

    void takePill(QuestDialogueInfo& info)
    {
        // Agility may be raised from nothing; the others only while there is something to work on.
        std::vector<Attribute> open = attributes();
        // Drops what cannot be worked on any more: 膂力 at 0 leaves the draw, 身法 at 0 stays in it.
        std::erase_if(open, [](const Attribute& a) {
            return *a.value >= a.ceiling || (a.type != ShuXingType::身法 && *a.value <= 0);
        });
        // Settling comes before the draw, so the affair is over even when nothing is open. That
        // case shows the gain step and changes no attribute.
        settle();
        if (open.empty()) {
            setStep(info.variables, LIUNIAN_STEP(Gain));
            return;
        }
        // randomInt leaves out its upper bound, so the size itself is not drawn as an index.
        const Attribute tried = open.at(randomInt(0, int(open.size())));
        Outcome outcome;
        // Rolls of 66 to 99 lose, which makes 34 in 100.
        if (randomInt(0, 100) > 65) {
            outcome.losing();
            // The roll is 4 to 10, cut to what the hero has: with 6 points and a roll of 9 he
            // loses 6 and keeps 0.
            const int loss = std::min(*tried.value, randomInt(4, 11));
            *tried.value -= loss;
            outcome.lost(QString("%1 -%2").arg(enumName(tried.type)).arg(loss));
            outcome.offerUndo(info, Outcome::Undo::AfterRisk);
            setStep(info.variables, LIUNIAN_STEP(Loss));
        } else {
            // The roll is 5 to 12, cut to the room left: at 995 under a ceiling of 999, a roll of
            // 10 gives 4, and 4 is what the message reports.
            const int gain = std::min(tried.ceiling - *tried.value, randomInt(5, 13));
            *tried.value += gain;
            outcome.gain(QString("%1 +%2").arg(enumName(tried.type)).arg(gain));
            setStep(info.variables, LIUNIAN_STEP(Gain));
        }
        refreshHero();
    }

    Rows<M_Npc> m_alchemists;
};

const AffairKind<A_ShiYao> kind(AffairType::试药);

} // namespace
} // namespace liunian
