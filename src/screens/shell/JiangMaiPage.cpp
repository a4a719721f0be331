/*
 * Shows one meridian at a time and lets the player spend points on its acupoints. The page keeps
 * only the shown meridian and the chosen acupoint; points, locks, costs and totals are asked of
 * Meridians whenever the view reads them. So each change ends in a refresh, which makes the view
 * read everything again.
 */
#include "screens/shell/JiangMaiPage.h"

#include "engine/rich_text.h"
#include "frame/GameResult.h"
#include "frame/sound.h"
#include "shell/meridians.h"
#include "tables/schema/progression.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Acupoints with this index belong to the meridian but are left out of the chart, and so cannot be
// chosen.
constexpr int undrawnIndex = 99;

const QString pointsColour = QStringLiteral("#885b44");
const QString shortColour = QStringLiteral("#9d2000");
const QString lockedColour = QStringLiteral("#9a9b8a");

QString giftText(const Meridians::Gift& gift, int amount)
{
    return QString("%1 +%2").arg(gift.label).arg(amount);
}

// Of several gifts only the first is named.
QString giftText(const M_JingMai& acupoint)
{
    // The search stops short of the last gift and returns it when no earlier one fits, so the
    // result can be dereferenced without a test. This needs a list that is not empty.
    const auto& gifts = Meridians::gifts();
    const auto gift = std::find_if(gifts.begin(), gifts.end() - 1,
                                   [&](const Meridians::Gift& each) { return acupoint.*each.amount > 0; });
    return giftText(*gift, acupoint.*gift->amount);
}

QString costText(const M_JingMai& acupoint)
{
    // Points equal to the cost are enough: with 50 points a cost of 50 keeps the usual colour and
    // 51 turns to the other.
    const bool isShort = Meridians::points() < acupoint.f_cost;
    return "需耗真元： " + colored(QString::number(acupoint.f_cost), isShort ? shortColour : pointsColour);
}

} // namespace

JiangMaiPage::JiangMaiPage()
{
    // Loaded first, since the page opens on whatever meridian is then the current one.
    Meridians::load();
    m_meridian = Meridians::current();
}

QString JiangMaiPage::pointsText() const
{
    return "真元： " + colored(QString::number(Meridians::points()), pointsColour);
}

QStringList JiangMaiPage::tabs() const
{
    QStringList labels;
    // Locked meridians keep their tab in another colour, so a tab's position still matches the
    // index that showJingMai() takes.
    for (const JingMai meridian : enumMembers<JingMai>())
        labels << (Meridians::isUnlocked(meridian) ? enumName(meridian) : colored(enumName(meridian), lockedColour));
    return labels;
}

Rows<M_JingMai> JiangMaiPage::drawnAcupoints() const
{
    Rows<M_JingMai> drawn = Meridians::acupointsOf(m_meridian);
    // Only this copy of the list is thinned out; showXueWei() must count in the same list that the
    // view was given.
    std::erase_if(drawn, [](const Row<M_JingMai>& acupoint) { return acupoint->f_index == undrawnIndex; });
    return drawn;
}

QVariantList JiangMaiPage::acupoints() const
{
    return listOf(drawnAcupoints(), [this](const Row<M_JingMai>& acupoint) {
        return QVariantMap{{"name", QString(acupoint->f_name)},
                           {"gift", giftText(*acupoint)},
                           {"isOpen", acupoint->f_ischongxue},
                           {"isNext", !acupoint->f_ischongxue && Meridians::areParentsOpen(*acupoint)},
                           {"canOpen", Meridians::canOpen(*acupoint)},
                           {"isChosen", acupoint == m_chosen}};
    });
}

QVariantMap JiangMaiPage::detail() const
{
    if (!m_chosen)
        return {};
    // An acupoint already open shows no cost, and its action reads as done.
    return {{"name", QString(m_chosen->f_name)},
            {"gift", giftText(*m_chosen)},
            {"cost", m_chosen->f_ischongxue ? QString() : costText(*m_chosen)},
            {"action", m_chosen->f_ischongxue ? "已冲穴" : "冲穴"},
            {"canOpen", Meridians::canOpen(*m_chosen)}};
}

QStringList JiangMaiPage::totals() const
{
    QStringList texts;
    for (const Meridians::Gift& gift : Meridians::gifts())
        texts << giftText(gift, Meridians::totalOf(gift));
    return texts;
}

void JiangMaiPage::showJingMai(int meridian)
{
    if (!isInUse() || !isIndexOf(meridian, enumMembers<JingMai>()))
        return;
    if (!Meridians::isUnlocked(JingMai(meridian))) {
        GameResult::Post(Meridians::lockHint(JingMai(meridian)), ResultType::NORMAL);
        return;
    }
    m_meridian = JingMai(meridian);
    // The choice belongs to the chart being left, so it is dropped and the totals show again.
    m_chosen = nullptr;
    refresh();
}

void JiangMaiPage::showXueWei(int index)
{
    const Rows<M_JingMai> drawn = drawnAcupoints();
    // Choosing the chosen acupoint again, or an index outside the chart, clears the choice.
    m_chosen = isIndexOf(index, drawn) && drawn[index] != m_chosen ? drawn[index] : nullptr;
    refresh();
}

void JiangMaiPage::ChongXue()
{
    if (!isInUse() || !m_chosen || !Meridians::canOpen(*m_chosen))
        return;
    Meridians::open(*m_chosen);
    Play(SE::LianGong);
    // Opening an acupoint may move the current meridian on. The page then announces the new one
    // and turns to it, which also drops the choice.
    if (const JingMai reached = Meridians::current(); reached != m_meridian) {
        GameResult::Post("已解锁「" + enumName(reached) + "」", ResultType::GOOD);
        showJingMai(int(reached));
    }
    refresh();
}

} // namespace liunian
