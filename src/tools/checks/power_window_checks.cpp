// Encounters pick their people by power. An empty window switches an event off without a word, or sends an opponent
// of the wrong strength, so every window that the game searches must hold enough residents or templates.

#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"
#include "tools/checks/Checker.h"
#include "tools/checks/sect_lists.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/character_columns.h"

namespace liunian {
namespace {

using Window = std::pair<int, int>;

// The powers of those who meet a description.
class Population {
public:
    // The constructor is private, so this is the way to build a population. The powers are copied
    // once, and the calls that follow count over that copy. T must have an f_gongli column.
    template <class T, class Filter>
    static Population of(Checker& check, const QString& description, Filter filter)
    {
        Population population(check, T::table().schema().name + ", " + description);
        for (const auto& row : T::FindEntities(filter))
            population.m_powers.push_back(row->f_gongli);
        return population;
    }

    // Both bounds are left out.
    bool needs(int count, Window window) const
    {
        // A window of 1000 to 1800 counts powers from 1001 to 1799. A window whose bounds are
        // equal or reversed counts nobody.
        const auto found =
            std::ranges::count_if(m_powers, [&](int power) { return power > window.first && power < window.second; });
        // The fault is reported here, so callers that need no answer may ignore the result.
        // needsAround uses it to stop.
        m_check.expect(found >= count, QString("%1: %2 between %3 and %4, where %5 are needed")
                                           .arg(m_description)
                                           .arg(found)
                                           .arg(window.first)
                                           .arg(window.second)
                                           .arg(count));
        return found >= count;
    }

    // Unlike needsAround, this goes on after a gap, so each window that falls short gets its own
    // fault.
    void needsInEach(int count, std::initializer_list<Window> windows) const
    {
        for (const Window& window : windows)
            needs(count, window);
    }

    // The window moves with the hero's power through `powers`. Only the first gap is reported.
    void needsAround(int count, float low, float high, Window powers) const
    {
        // The power grows by 2 % a step, so low powers are tested as densely as high ones in
        // proportion: 500, 510, about 520 and so on, some 230 windows up to 50,000. The last power
        // tested may lie a little below powers.second.
        constexpr float step = 1.02f;
        for (float power = float(powers.first); power <= float(powers.second); power *= step) {
            // The casts cut off fractions. With 0.75 and 1.25, a hero of 500 gives the window 375
            // to 625, which counts powers from 376 to 624.
            if (!needs(count, {int(power * low), int(power * high)}))
                return;
        }
    }

private:
    Population(Checker& check, QString description) : m_check(check), m_description(std::move(description)) {}

    // Held by reference, so a population must not outlive the check that made it. It also lets the
    // const methods report faults.
    Checker& m_check;
    QString m_description;
    std::vector<int> m_powers;
};

bool isAmong(MenPai sect, std::initializer_list<MenPai> sects)
{
    return std::ranges::find(sects, sect) != sects.end();
}

// Residents never grow, so they keep pace with the hero from the first chapter until the hero outgrows the world.
constexpr Window heroAmongResidents{500, 50'000};
constexpr Window heroAmongTemplates{400, 150'000};

const ContentCheck residentWindows([](Checker& check) {
    using enum MenPai;
    // Adds isResident to every description, so a row of M_Npc that is no resident cannot fill a
    // window here.
    const auto residents = [&](const QString& description, auto filter) {
        return Population::of<M_Npc>(check, description,
                                     [&](const M_Npc& npc) { return isResident(npc) && filter(npc); });
    };

    const Population everyone = residents("residents", [](const M_Npc&) { return true; });
    everyone.needsAround(4, 0.9f, 1.2f, heroAmongResidents);
    // Somebody of exactly 50,000 or exactly highestPower does not count.
    everyone.needs(7, {50'000, NPCGongLiTest::highestPower});
    // These windows do not join up: nothing here asks for powers between 900 and 1000, and a
    // resident of exactly 40,000 counts in neither of the last two.
    everyone.needsInEach(6, {{200, 900},
                             {1000, 1800},
                             {2000, 4000},
                             {4500, 7000},
                             {7500, 9500},
                             {10'000, 15'000},
                             {16'000, 25'000},
                             {28'000, 40'000},
                             {40'000, 55'000}});

    // A hero's own sect is left out of the count, so the windows must still be full for whichever
    // sect is joined. Adding to joinableSects adds all three demands below for the new sect.
    for (const MenPai own : joinableSects) {
        const QString outside = " outside " + enumName(own);
        const Population others =
            residents("residents" + outside, [&](const M_Npc& npc) { return npc.f_menpai != own; });
        others.needsAround(4, 0.75f, 1.25f, heroAmongResidents);
        others.needsAround(4, 1.0f, 1.5f, heroAmongResidents);
        // Here -30 itself is not enough, while the wicked below begin at -20 inclusive but must
        // also belong to one of five sects.
        residents("villains" + outside, [&](const M_Npc& npc) {
            return npc.f_menpai != own && npc.f_xiayi < -30;
        }).needsAround(3, 0.7f, 1.5f, heroAmongResidents);
    }

    residents("the righteous", [](const M_Npc& npc) {
        return npc.f_xiayi >= 20 && isAmong(npc.f_menpai, {少林寺, 武当派, 丐帮, 全真教, 天龙寺});
    }).needsAround(2, 0.65f, 1.35f, heroAmongResidents);
    residents("the wicked", [](const M_Npc& npc) {
        return npc.f_xiayi <= -20 && isAmong(npc.f_menpai, {明教, 五毒教, 日月神教, 桃花岛, 逍遥派});
    }).needsAround(2, 0.65f, 1.35f, heroAmongResidents);
    // The sect alone decides here; f_xiayi plays no part.
    residents("monks", [](const M_Npc& npc) {
        return npc.f_menpai == 少林寺;
    }).needsAround(1, 0.75f, 1.25f, heroAmongResidents);

    const Window anyPower{0, NPCGongLiTest::highestPower};
    residents("women who know alchemy", [](const M_Npc& npc) {
        return npc.f_sex == Sex::女 && npc.f_liandan >= 1;
    }).needs(3, anyPower);
    residents("smiths", [](const M_Npc& npc) { return npc.f_duanzao >= 2; }).needs(1, anyPower);
    residents("tailors", [](const M_Npc& npc) { return npc.f_caifeng >= 2; }).needs(1, anyPower);
    residents("of special talent", [](const M_Npc& npc) { return npc.f_rare == NPC_Rare::特殊; }).needs(1, anyPower);
});

const ContentCheck templateWindows([](Checker& check) {
    using enum MenPai;
    // Counts rows of M_NpcGongLi, one for each level of a character, so the same character may
    // count more than once in a window. Residents are not singled out unless the filter does it.
    const auto templates = [&](const QString& description, auto filter) {
        return Population::of<M_NpcGongLi>(check, description, filter);
    };
    const auto ofSect = [&](MenPai sect) {
        return templates(enumName(sect), [&](const M_NpcGongLi& row) { return row.f_menpai == sect; });
    };

    // The tower and the alley want three different opponents, up to the tower's top.
    templates("anyone", [](const M_NpcGongLi&) { return true; }).needsAround(3, 0.85f, 1.15f, {400, 600'000});
    for (const Sex sex : {Sex::男, Sex::女}) {
        const Population ofSex = templates(enumName(sex), [&](const M_NpcGongLi& row) { return row.f_sex == sex; });
        // This range starts lower than heroAmongTemplates. At 250 the window is 212 to 287, so
        // each sex needs a template with a power from 213 to 286.
        ofSex.needsAround(1, 0.85f, 1.15f, {250, heroAmongTemplates.second});
        ofSex.needsAround(3, 0.9f, 1.35f, heroAmongTemplates);
    }

    for (const auto& relation : M_MenPaiGuanXi::FindEntities()) {
        const Population duellists = ofSect(relation->f_menpai);
        // Ten windows, each 6000 wide and overlapping the next by 4000: 28,000 to 34,000, then
        // 30,000 to 36,000, up to 46,000 to 52,000.
        for (int low = 28'000; low <= 46'000; low += 2000)
            duellists.needs(1, {low, low + 6000});
        // Whoever steals a sect's manual meets its guard.
        duellists.needsAround(1, 1.25f, 1.65f, {1000, heroAmongTemplates.second});
    }
    for (const MenPai sect : joinableSects)
        ofSect(sect).needsInEach(1, {{4000, 7500}, {12'000, 20'000}});
    for (const MenPai sect : {丐帮, 全真教, 华山派, 武当派})
        ofSect(sect).needsInEach(1, {{15'000, 25'000}, {25'000, 32'000}});
    for (const MenPai sect : {五毒教, 日月神教, 明教})
        ofSect(sect).needs(1, {20'000, 30'000});
    templates("women of 古墓派", [](const M_NpcGongLi& row) {
        return row.f_menpai == 古墓派 && row.f_sex == Sex::女;
    }).needs(1, {5000, 10'000});

    // The level below 5 is the character's own in M_Npc, not the row's, so templates of the same
    // character at higher levels count too. A row whose character is not found is left out here
    // and reported by templateRows.
    templates("the young", [](const M_NpcGongLi& row) {
        const auto npc = M_Npc::GetEntity(row.f_juesename);
        return npc && isResident(*npc) && npc->f_lv < 5;
    }).needsInEach(3, {{500, 1500}, {1750, 3000}, {3500, 5000}});
    // Here it is the row's level that counts, whatever level the character has in M_Npc.
    templates("level 20", [](const M_NpcGongLi& row) {
        return row.f_lv == 20;
    }).needs(3, {0, NPCGongLiTest::highestPower});
});

const ContentCheck templateRows([](Checker& check) {
    check.namesAreUnique<M_NpcGongLi>();
    check.hasRows<M_NpcGongLi>({"风轻云6"});

    for (const auto& row : M_NpcGongLi::FindEntities()) {
        check.refers<M_Npc>(*row, "juesename", row->f_juesename);
        // A missing character is already reported by refers, and there is nobody to measure. For
        // the others the stored power must equal what measure builds at the row's level, because
        // the windows above count stored powers and would otherwise describe other opponents than
        // the game creates.
        if (const auto npc = M_Npc::GetEntity(row->f_juesename)) {
            const int built = NPCGongLiTest::measure(npc, row->f_lv).gongli;
            check.expect(built == row->f_gongli, *row, "gongli", QString("the game builds it with %1").arg(built));
        }
    }
    // Each needs a template for every level from its own up to one past fullyGrownLevel, both
    // included. A character that starts above that needs none.
    for (const auto& npc : M_Npc::FindEntities(isResidentOrMaster)) {
        for (int lv = npc->f_lv; lv <= fullyGrownLevel + 1; ++lv)
            check.expect(bool(levelRowOf(npc->f_name, lv)), *npc, "lv", QString("has no template of level %1").arg(lv));
    }
});

} // namespace
} // namespace liunian
