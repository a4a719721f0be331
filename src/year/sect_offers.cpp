/*
 * Draws up the yearly menu of sect duties and hands it to the steward's conversation. The hero's
 * rank picks a pool, duties that cannot be given this year drop out, and chance thins the rest.
 * Each slot carries a label and the offer's number, and questOf() turns the number that comes back
 * into a quest. A leader holds a policy meeting instead, and where no sect applies the year is
 * only saved.
 */
#include "year/sect_offers.h"

#include "dialogue/GameQuest.h"
#include "engine/Registry.h"
#include "engine/random.h"
#include "frame/notice.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "life/sect_leadership.h"
#include "life/sects.h"
#include "life/steward_talk.h"
#include "persistence/DB.h"
#include "quests/sect/QM_CaiJi.h"
#include "quests/sect/QM_ShengChan.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "year/year.h"

namespace liunian {
namespace {

using enum SectOffer;

constexpr int menuSlots = 4;

// The steward's conversation opens on the duties that he offers; the duty's kind sets its later steps.
constexpr int onOffer = 0;
const DeclaredScript steward("steward", "duties", {.conversations = {"MenPaiRenWu"}, .steps = {{"on_offer", onOffer}}});

struct MenuEntry {
    SectOffer offer;
    QString label;
};

// The lowest rank and the leader do not reach this through the yearly duty: offerDuties() and
// SelectMenPaiRenWu() deal with them first.
std::vector<SectOffer> poolOf(DiWei rank)
{
    switch (rank) {
    case DiWei::入门弟子: return {Chores, Gathering, Skirmish};
    case DiWei::入室弟子: return {Chores, Gathering, Skirmish, Production, Challenge};
    case DiWei::嫡传弟子: return {Gathering, Skirmish, Production, Challenge, Errand};
    case DiWei::长老: return {FreeYear, Gathering, Production, Challenge, Errand, Purge};
    default: return {FreeYear, Gathering, Production, Errand, Purge, Campaign};
    }
}

QString dutyLabel(const char* name, int contribution)
{
    return QString("%1<size=60>  [em7]%2贡献[/em7]</size>").arg(name).arg(contribution);
}

// Empty when this year has nothing to gather or to make. Asking also picks what the quest will want.
QString labelOf(SectOffer offer, const SectProfile& sect)
{
    switch (offer) {
    case FreeYear: return "自由行动";
    case Chores: return dutyLabel("打杂", 20);
    case Gathering: return QM_CaiJi::getRenWu();
    case Skirmish: return dutyLabel(sect.skirmish, 50);
    case Production: return QM_ShengChan::getRenWu();
    case Challenge: return dutyLabel("踢馆挑战", 80);
    case Errand:
        // The poison is made by a senior, and a hero under twenty finds none of them at home.
        if (sect.errand.quest == QuestType::门派_五毒_研制毒药 && seniorsAtHome(MenPai::五毒教).empty())
            return {};
        return dutyLabel(sect.errand.name, sect.errand.contribution);
    case Purge: return dutyLabel("清理门户", 180);
    case Campaign: return dutyLabel(sect.campaign.name, sect.campaign.contribution);
    }
    return {};
}

std::vector<MenuEntry> drawMenu(const SectProfile& sect, DiWei rank)
{
    std::vector<MenuEntry> menu;
    for (const SectOffer offer : poolOf(rank)) {
        // An offer without a quest, such as a free year, passes this test. Only a quest whose kind
        // is not registered is dropped.
        if (const auto quest = questOf(offer, sect.sect); quest && !GameQuest::hasKind(*quest))
            continue;
        // The label is asked for once and kept, because asking can also pick what the quest wants.
        // An empty label or one with the closing mark for none takes the duty off the menu.
        if (const QString label = labelOf(offer, sect); !label.isEmpty() && !label.endsWith("（无）"))
            menu.push_back({offer, label});
    }
    // The upper bound is exclusive. With six duties left this is randomInt(2, 5), which keeps two,
    // three or four; with two left both stay.
    const int kept = randomInt(2, std::min(menuSlots, int(menu.size())) + 1);
    // Entries are struck out at random rather than drawn, so those that remain keep the order of
    // the pool.
    while (int(menu.size()) > kept)
        menu.erase(menu.begin() + randomInt(0, int(menu.size())));
    return menu;
}

void offerDuties(const SectProfile& sect)
{
    const DiWei rank = hero()->f_diwei;
    QuestDialogueInfo offer{"MenPaiRenWu"};
    offer.variables["zhujue_diwei"] = int(rank);
    setMissionStep(offer.variables, LIUNIAN_STEP(onOffer));
    offer.variables["old"] = hero()->f_old;

    if (rank == DiWei::记名弟子) {
        // The lowest rank has no choice to make: only the number of slot 0 is set, and no label.
        offer.variables["menpai_renwu_index0"] = int(Chores);
    } else {
        auto menu = drawMenu(sect, rank);
        // Short menus are padded so that the variables of all four slots are set. With three
        // duties drawn, slot 3 gets an empty label and the number 1, which is Chores.
        menu.resize(menuSlots, {Chores, {}});
        for (int slot = 0; slot < menuSlots; ++slot) {
            offer.variables[QString("menpai_renwu%1").arg(slot)] = menu[slot].label;
            offer.variables[QString("menpai_renwu_index%1").arg(slot)] = int(menu[slot].offer);
        }
    }
    talkWithSteward(offer);
}

} // namespace

std::optional<QuestType> questOf(SectOffer offer, MenPai sect)
{
    // May be null for a sect without a profile. Only the errand and the campaign depend on it; the
    // other duties have the same quest in every sect.
    const SectProfile* profile = profileOf(sect);
    switch (offer) {
    case Chores: return QuestType::门派_打杂;
    case Gathering: return QuestType::门派_采集;
    case Skirmish: return QuestType::门派_剿匪;
    case Production: return QuestType::门派_生产;
    case Challenge: return QuestType::门派_挑战;
    case Purge: return QuestType::门派_清理门户;
    case Errand: return profile ? std::optional(profile->errand.quest) : std::nullopt;
    case Campaign: return profile ? std::optional(profile->campaign.quest) : std::nullopt;
    default: return std::nullopt;
    }
}

void ZhuJue::SelectMenPaiRenWu()
{
    // Outside the normal mode the hero is treated as having no sect, whatever the table says.
    const SectProfile* sect = isNormalMode() ? profileOf(hero()->f_menpai) : nullptr;
    if (!sect) {
        // No conversation follows that could close the chain, so the new year is saved and
        // announced here.
        DB::Save();
        HeroChanged();
    } else if (hero()->f_diwei == DiWei::掌门) {
        holdPolicyMeeting();
    } else {
        offerDuties(*sect);
    }
}

} // namespace liunian
