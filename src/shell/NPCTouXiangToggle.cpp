/*
 * Fills a selector row with portrait parts, or with two fixed options, and keeps an index into
 * them. A hero's row goes through offerHeroParts and a character's through InitCharacter and
 * chooseFor. Both replace m_offer before m_index is chosen, and stepping then moves within that
 * list. SendMessage hands the choice to the callback that was set, so a callback set later misses
 * the choices made before it.
 */
#include "shell/NPCTouXiangToggle.h"

#include "engine/random.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"

namespace liunian {

using BuWei = M_OstrelTouXiangBuWei;

void NPCTouXiangToggle::InitSexOrOld(std::function<void(int)> report)
{
    m_reportSwitch = std::move(report);
    m_index = 0;
}

void NPCTouXiangToggle::SetSex(Sex sex)
{
    offerHeroParts(sex);
    // With no default part on offer, the index stays where offerHeroParts has clamped it.
    chooseFirst([](const BuWei& part) { return part.f_isdefault; });
    if (!isPieceOfHead())
        SendMessage();
}

void NPCTouXiangToggle::RandomBuWei(Sex sex)
{
    offerHeroParts(sex);
    if (isShown())
        m_index = randomInt(0, count());
    if (!isPieceOfHead())
        SendMessage();
}

void NPCTouXiangToggle::InitCharacter(const M_Npc& npc)
{
    // m_switch is an optional, so this asks whether the row is a switch at all; Switch::Sex passes
    // although its value is 0.
    if (m_switch) {
        m_index = m_switch == Switch::Sex ? static_cast<int>(npc.f_sex) : 0;
        return;
    }
    m_offer = BuWei::FindEntities([&](const BuWei& part) { return part.f_type == m_type && part.f_sex == npc.f_sex; });
    m_showsPartName = true;
    if (!isShown())
        return;
    chooseFor(npc);

    // A monk's head is put together from its pieces; everyone else takes a whole one.
    const bool isMonk = npc.f_menpai == MenPai::少林寺;
    // Either the whole head or its pieces are reported, not both. For a monk 头部 stays silent and
    // the pieces speak; for others it is the reverse.
    if (m_type == TouXiangPartType::头部 ? !isMonk : !isPieceOfHead() || isMonk)
        SendMessage();
}

void NPCTouXiangToggle::SendMessage() const
{
    if (m_switch && m_reportSwitch)
        m_reportSwitch(m_index);
    else if (!m_offer.empty() && m_reportPart)
        m_reportPart(GetBuWei());
}

QString NPCTouXiangToggle::showname() const
{
    if (m_switch == Switch::Sex)
        return m_index == 0 ? "男" : "女";
    if (m_switch == Switch::Age)
        return m_index == 0 ? "年轻" : "年老";
    return m_showsPartName && isShown() ? GetBuWei()->f_showname : QString::number(m_index);
}

// The index is kept where the new list allows it: index 7 becomes 4 in a list of five parts, and 0
// in an empty one.
void NPCTouXiangToggle::offerHeroParts(Sex sex)
{
    // The hero takes a whole head. Its pieces are for the editor, which needs them all.
    m_offer = BuWei::FindEntities(
        [&](const BuWei& part) {
            return part.f_type == m_type && part.f_sex == sex && (part.f_is_zhujue || isPieceOfHead());
        },
        [](const BuWei& a, const BuWei& b) { return a.f_index < b.f_index; });
    // The other sex may have had more to choose from.
    m_index = std::max(0, std::min(m_index, count() - 1));
    m_showsPartName = false;
}

void NPCTouXiangToggle::chooseFor(const M_Npc& npc)
{
    const bool isMonk = npc.f_menpai == MenPai::少林寺;
    if (m_type == TouXiangPartType::头部 && !isMonk) {
        // The more gifted a character, the more heads there are to choose from.
        constexpr int headsByAptitude[] = {10, 15, 20, 25, 30, 25};
        // Shuffling before the cut makes the remaining heads a random selection; otherwise the
        // first ones found would stay.
        shuffle(m_offer);
        m_offer.resize(std::min(count(), headsByAptitude[static_cast<int>(npc.f_rare)]));
    }

    if (m_type == TouXiangPartType::头发 && isMonk) {
        // If no part bears the name sought below, this index stands, so it has to fit the new list
        // first.
        m_index = std::min(m_index, count() - 1);
        chooseFirst([](const BuWei& part) { return part.f_showname == "菩提门"; });
    } else if (m_type == TouXiangPartType::武器 || (isPieceOfHead() && isMonk)) {
        m_index = 0;
    } else if (m_type == TouXiangPartType::衣服) {
        const auto isSectRobe = [&](const BuWei& robe) {
            return robe.f_menpai == npc.f_menpai && robe.f_menpai_lv == robeTierOf(npc);
        };
        // A sect member for whom no robe of the right sect and tier exists falls through to the
        // plain robes.
        if (npc.f_menpai != MenPai::江湖 && chooseFirst(isSectRobe))
            return;
        std::vector<int> plainRobes;
        for (int i = 0; i < count(); ++i) {
            if (m_offer[i]->f_menpai == MenPai::江湖 && m_offer[i]->f_menpai_lv == robeTierOf(npc.f_dengji))
                plainRobes.push_back(i);
        }
        m_index = pick(plainRobes);
    } else {
        m_index = randomInt(0, count());
    }
}

bool NPCTouXiangToggle::chooseFirst(const std::function<bool(const BuWei&)>& fits)
{
    const auto found = std::ranges::find_if(m_offer, [&](const Part& part) { return fits(*part); });
    if (found != m_offer.end())
        m_index = static_cast<int>(found - m_offer.begin());
    return found != m_offer.end();
}

void NPCTouXiangToggle::step(int by)
{
    if (!isShown())
        return;
    // Adding count() keeps the sum from going negative: from index 0 of 5, a step of -1 gives (0 -
    // 1 + 5) % 5 = 4.
    m_index = (m_index + by + count()) % count();
    m_showsPartName = false;
    SendMessage();
}

bool NPCTouXiangToggle::isPieceOfHead() const
{
    return m_type == TouXiangPartType::头发 || m_type == TouXiangPartType::发饰 || m_type == TouXiangPartType::辫子;
}

} // namespace liunian
