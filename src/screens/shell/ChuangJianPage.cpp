/*
 * Lets the player choose sex, name and face for a new hero. Each row of m_partToggles holds the
 * choice for one part of the face and passes changes to m_preview, while clothes and weapon follow
 * the sex. continueGame() gathers the choices into a NewHero and gives them to the difficulty
 * window.
 */
#include "screens/shell/ChuangJianPage.h"

#include "engine/random.h"
#include "frame/DS.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "screens/shell/DiffcultWindow.h"
#include "screens/shell/MoShiPage.h"
#include "shell/new_life.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Sets the order of the rows, and so the index that nextPart() and previousPart() take.
constexpr TouXiangPartType choosableParts[]{TouXiangPartType::头部, TouXiangPartType::脸型, TouXiangPartType::眉毛,
                                            TouXiangPartType::眼睛, TouXiangPartType::嘴巴, TouXiangPartType::胡子};

QVariantMap describePart(const NPCTouXiangToggle& row)
{
    // The hair is labelled 发式 instead of by its enum name. The number counts from 1, so a result
    // of 0 shows as 1.
    return {{"label", row.type() == TouXiangPartType::头部 ? "发式" : enumName(row.type())},
            {"number", row.GetResult() + 1},
            {"count", row.count()}};
}

} // namespace

// The name is drawn for the sex just chosen, so m_sex must be declared before m_name: members are
// initialised in the order of declaration.
ChuangJianPage::ChuangJianPage() : m_sex(randomInt(0, 2) == 0 ? Sex::女 : Sex::男), m_name(randomHeroName(m_sex))
{
    for (const TouXiangPartType type : choosableParts) {
        m_partToggles.emplace_back(type).InitPart(
            [this](const NPCTouXiangToggle::Part& part) { m_preview.UpdatePart(true, part); });
    }
    // Comes after the loop, because it sets the sex on every row and needs them all to exist.
    SetSex();
}

void ChuangJianPage::start()
{
    DS::setEvent(DS_Event::nielian);
}

bool ChuangJianPage::isHeroine() const
{
    return m_sex == Sex::女;
}

QVariantList ChuangJianPage::parts() const
{
    return listOf(m_partToggles, describePart);
}

void ChuangJianPage::SetSex()
{
    for (NPCTouXiangToggle& row : m_partToggles)
        row.SetSex(m_sex);
    m_preview.SetSex(m_sex);
    // Clothes and weapon have no row to choose them, so the sex's defaults are put on directly.
    m_preview.UpdatePart(false, defaultPart(m_sex, TouXiangPartType::衣服));
    m_preview.UpdatePart(false, defaultPart(m_sex, TouXiangPartType::武器));
}

// The face that has been made is then still there after a look at the other sex.
void ChuangJianPage::saveDefault()
{
    for (const NPCTouXiangToggle& row : m_partToggles) {
        // The old default is cleared before the new one is set. If both are the same part, this
        // order leaves it marked, where the reverse would leave none.
        if (const auto previous = defaultPart(m_sex, row.type()))
            previous->f_isdefault = false;
        if (const auto chosen = row.GetBuWei())
            chosen->f_isdefault = true;
    }
}

void ChuangJianPage::changeSex(bool isHeroine)
{
    if (!isInUse() || isHeroine == this->isHeroine())
        return;
    // Must run while m_sex is still the old one, since the defaults are looked up by it.
    saveDefault();
    m_sex = isHeroine ? Sex::女 : Sex::男;
    SetSex();
    refresh();
}

void ChuangJianPage::setName(const QString& typed)
{
    m_name = typed;
    refresh();
}

void ChuangJianPage::randomName()
{
    setName(randomHeroName(m_sex));
}

void ChuangJianPage::randomFace()
{
    for (NPCTouXiangToggle& row : m_partToggles)
        row.RandomBuWei(m_sex);
    refresh();
}

void ChuangJianPage::nextPart(int index)
{
    // An index outside the rows changes nothing, though the page is still refreshed.
    if (isIndexOf(index, m_partToggles))
        m_partToggles[index].Next();
    refresh();
}

void ChuangJianPage::previousPart(int index)
{
    if (isIndexOf(index, m_partToggles))
        m_partToggles[index].Pre();
    refresh();
}

void ChuangJianPage::continueGame()
{
    // An open window blocks this, so a second press can't open another difficulty window.
    if (!isInUse() || GameWindow::isShowing())
        return;
    // Spaces around the name are dropped before it is judged and passed on, while the field keeps
    // what was typed.
    NewHero choices{m_name.trimmed(), m_sex, {}, {}};
    if (!isFitHeroName(choices.name)) {
        GameResult::Post("这个名字不合礼数，请换一个。", ResultType::BAD);
        return;
    }
    // The look is stored as the name of the chosen piece for each part type, and only after the
    // name has passed.
    for (const NPCTouXiangToggle& row : m_partToggles)
        choices.look[row.type()] = row.GetBuWeiName();
    GameWindow::Show<DiffcultWindow>(choices);
}

void ChuangJianPage::leave()
{
    StartLayer::show<MoShiPage>();
}

} // namespace liunian
