/*
 * Shows one character row and passes each button on to an NPCLayer operation. The constructor
 * walks the matching rows and leaves the last in m_npc, which the getters read and the buttons
 * change. Each change goes through apply(), which refreshes the screen afterwards, so the getters
 * need no copies of their own. Indexes that come from the screen are checked before they pick a
 * column.
 */
#include "tools/screens/CharacterEditor.h"

#include "engine/numbers.h"
#include "life/characters.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/martial_arts.h"
#include "tools/generators/NPCLayer.h"

namespace liunian {
namespace {

// Compared with the key f_name, not with the name on the screen. Which character stays open
// depends on the order of the rows found, not on the order of this list.
const QStringList rebuiltKeys{"王阁翎1", "王阁翎2", "天竺国师"};

// In the order of `attributeColumns` and `lifeSkillColumns`.
const QStringList attributeNames{"膂力", "根骨", "体魄", "身法"};
const QStringList skillNames{"挖矿", "采药", "打猎", "锻造", "炼丹", "裁缝"};

QString describeArts(const M_Npc& npc)
{
    QStringList arts;
    for (const auto& art : artsOf(npc.f_name))
        arts << M_GWuGong::GetEntity(art->f_wugongname)->f_chnname + ' ' + QString::number(art->f_currentlv);
    return arts.join("、");
}

} // namespace

CharacterEditor::CharacterEditor()
{
    for (const auto& npc : M_Npc::FindEntities([](const M_Npc& it) { return rebuiltKeys.contains(it.f_name); })) {
        // Set before the operations, since apply() works on whatever row m_npc holds.
        m_npc = npc;
        apply(&NPCLayer::copyNpc);
        apply(&NPCLayer::next);
    }
}

void CharacterEditor::start()
{
    // Still null if the constructor found no row; the page then logs the keys it looked for and
    // closes.
    if (m_npc)
        return;
    logError("The tables hold none of " + rebuiltKeys.join(", "));
    close();
}

// Makes a new NPCLayer on the row for each call, so nothing kept in the layer's own members lasts
// from one button to the next. The operation is a member function pointer, which std::invoke calls
// on that temporary layer.
template <class Operation, class... Arguments>
void CharacterEditor::apply(Operation operation, const Arguments&... arguments)
{
    std::invoke(operation, NPCLayer(m_npc), arguments...);
    refresh();
}

QVariantMap CharacterEditor::character() const
{
    const M_Npc& npc = *m_npc;
    return {{"name", npc.f_xing + npc.f_ming},
            {"portrait", portraitOf(npc)},
            {"growthType", enumName(npc.f_changzhangtype)},
            {"talent", enumName(npc.f_rare)},
            {"chushizhi", npc.f_chushizhi},
            {"zuizhongzhi", npc.f_zuizhongzhi},
            {"fame", npc.f_mingsheng},
            {"chivalry", npc.f_xiayi},
            {"arts", describeArts(npc)}};
}

QVariantList CharacterEditor::growth() const
{
    const M_Npc& npc = *m_npc;
    // The columns are name, gain per level, value at level 0, present value and fully grown value.
    // The level fits the same pattern with gain 1 and base 0. Each row is wrapped in a QVariant
    // because appending a bare QVariantList would add its five cells one by one.
    QVariantList rows{QVariant(QVariantList{"等级", 1, 0, npc.f_lv, fullyGrownLevel})};
    for (int i = 0; i < attributeNames.size(); ++i) {
        const GrowingColumn& column = attributeColumns[i];
        // The gain is rounded only after it is multiplied. Were fullyGrownLevel 10, a base of 5
        // and a gain of 1.26 would give 5 + 13 = 18, although the gain is shown as 1.3.
        const int grown = npc.*column.base + roundToInt(npc.*column.gain * float(fullyGrownLevel));
        rows << QVariant(QVariantList{attributeNames[i], QString::number(npc.*column.gain, 'f', 1), npc.*column.base,
                                      npc.*column.value, grown});
    }
    return rows;
}

QVariantList CharacterEditor::skills() const
{
    QVariantList rows;
    for (int i = 0; i < skillNames.size(); ++i) {
        const GrowingColumn& skill = lifeSkillColumns[i];
        // The value is read from the row, while the maximum is asked of NPCLayer.
        rows << QVariantMap{
            {"name", skillNames[i]}, {"value", (*m_npc).*skill.value}, {"max", NPCLayer(m_npc).skillMax(skill)}};
    }
    return rows;
}

QVariantList CharacterEditor::likes() const
{
    return listOf(hobbies, [this](const Hobby& hobby) {
        return QVariantMap{{"name", enumName(hobby.goods)}, {"isLiked", (*m_npc).*hobby.isLiked}};
    });
}

void CharacterEditor::attrRandom()
{
    apply(&NPCLayer::attrRandom);
}

void CharacterEditor::jiyiRandom()
{
    apply(&NPCLayer::jiyiRandom);
}

void CharacterEditor::xihaoRandom()
{
    apply(&NPCLayer::xihaoRandom);
}

void CharacterEditor::next()
{
    apply(&NPCLayer::next);
}

void CharacterEditor::reCountJiYi()
{
    apply(&NPCLayer::reCountJiYi);
}

void CharacterEditor::changeSkill(int index, int by)
{
    if (isIndexOf(index, lifeSkillColumns))
        apply(&NPCLayer::changeSkill, lifeSkillColumns[index], by);
}

void CharacterEditor::changeSkillMax(int index, int by)
{
    if (isIndexOf(index, lifeSkillColumns))
        apply(&NPCLayer::changeSkillMax, lifeSkillColumns[index], by);
}

void CharacterEditor::toggleHobby(int index)
{
    // changeHobby() takes the wanted state, so the opposite of the present one is passed.
    if (isIndexOf(index, hobbies))
        apply(&NPCLayer::changeHobby, hobbies[index], !((*m_npc).*hobbies[index].isLiked));
}

} // namespace liunian
