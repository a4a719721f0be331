/*
 * Composes a portrait by choosing an entry for each layer from lists that depend on the
 * character's sex. randomChar picks the character and fills all layers, leaving the clothes to
 * dress; change and changeColor then adjust the result. Each layer keeps a label beside its
 * sprite, because change finds its place in the list by the label, even where the monk's own
 * sprite is shown.
 */
#include "tools/generators/HeadLayer.h"

#include "engine/random.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"

namespace liunian {
namespace {

// Both ends are included and numbers have two digits: 9 to 11 give 09, 10 and 11.
QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries << prefix + QString("%1").arg(n, 2, 10, QChar('0'));
    return entries;
}

// In the men's clothes, these positions hold the bandits' and then the servants'.
constexpr int banditsFrom = 10, servantsFrom = 15, servantsTo = 19;

// The order must follow Part, which is the index. The men's clothes are 1 + 9 plain entries at 0
// to 9, five bandits' at 10 to 14 and four servants' at 15 to 18; the positions above must move
// with them.
const std::array<std::pair<QStringList, QStringList>, HeadLayer::partCount>& lists()
{
    static const std::array<std::pair<QStringList, QStringList>, HeadLayer::partCount> all{{
        {numbered("nan/houfa/ha_", 0, 14), numbered("nv/houfa/hb_", 0, 33)},
        {QStringList{"nan/yifu/yfa_01"} + numbered("nan/yifu/yfa_", 4, 12) + numbered("nan/yifu/yfa_shanzei_", 1, 5) +
             numbered("nan/yifu/yfa_xiaren_", 1, 4),
         numbered("nv/yifu/yfb_", 1, 16)},
        {numbered("nan/meimao/mma_", 1, 9), numbered("nv/meimao/mmb_", 1, 9)},
        {numbered("nan/huzi/hz_", 0, 12), {"nan/huzi/hz_00"}},
        {numbered("nan/lianshi/lsa_", 0, 6), numbered("nv/lianshi/lsb_", 0, 5)},
        {numbered("nan/qianfa/qa_", 1, 20) << "nan/qianfa/qa_22", numbered("nv/qianfa/qb_", 0, 21)},
        {numbered("nan/maozi/mza_", 0, 13), numbered("nv/toushi/ts_", 0, 12)},
    }};
    return all;
}

QString sectWord(MenPai menpai)
{
    static const QMap<MenPai, QString> words{
        {MenPai::少林寺, "shaolin_"},    {MenPai::天龙寺, "shaolin_"},
        {MenPai::武当派, "wudang_"},     {MenPai::丐帮, "gaibang_"},
        {MenPai::全真教, "quanzhen_"},   {MenPai::华山派, "huashan_"},
        {MenPai::逍遥派, "xiaoyao_"},    {MenPai::古墓派, "gumu_"},
        {MenPai::桃花岛, "taohua_"},     {MenPai::日月神教, "riyue_"},
        {MenPai::五毒教, "wudu_"},       {MenPai::明教, "mingjiao_"},
        {MenPai::六扇门, "liushanmen_"}, {MenPai::追魂阁, "zhuihunge_"},
        {MenPai::长风镖局, "biaoju_"},   {MenPai::青龙会, ""},
    };
    // A sect without an entry gets an empty word, like 青龙会.
    return words.value(menpai);
}

QString grade(DiWei diwei)
{
    if (diwei == DiWei::掌门)
        return "03";
    // Relies on the order in which the ranks are declared: those before 长老 get the lowest grade.
    return int(diwei) < int(DiWei::长老) ? "01" : "02";
}

// A random entry from 0, or 0 itself with the given chance.
int mostlyNone(int percent, int size)
{
    // The draw can give 0 as well: with 40 percent and 13 entries, 0 comes up in about 44.6
    // percent of cases.
    return chance(percent) ? 0 : randomInt(0, size);
}

} // namespace

const QStringList& HeadLayer::entries(Part part, Sex sex)
{
    const auto& [male, female] = lists()[part];
    return sex == Sex::女 ? female : male;
}

void HeadLayer::randomChar()
{
    const Row<M_Npc> npc = M_Npc::FindEntity([](const M_Npc& npc) { return npc.f_touxiang == monk; });
    if (!npc)
        return;
    // Set before the first show, which takes the sex from it.
    m_npc = npc;
    const Sex sex = npc->f_sex;
    const bool isMale = sex == Sex::男;
    m_face = isMale ? "nan/face" : "nv/face";
    const auto size = [&](Part part) { return int(entries(part, sex).size()); };

    for (const Part part : {houfa, meimao, qianfa})
        show(part, randomInt(0, size(part)));
    const bool isYoung = npc->f_dengji == Dengji::江湖新秀 || npc->f_dengji == Dengji::江湖少侠;
    show(huzi, !isMale || isYoung ? 0 : mostlyNone(40, size(huzi)));
    show(lianshi, mostlyNone(30, size(lianshi)));
    show(maozi, mostlyNone(70, size(maozi)));
    dress(*npc);

    tintHair({50, 50, 50, 255});
    // Comes after the layers are shown and tinted, which would overwrite it. The labels stay, so
    // stepping goes on from the entry drawn.
    if (npc->f_touxiang == monk) {
        m_layers[qianfa].sprite = "nan/qianfa/qa_heshang";
        m_layers[qianfa].tint = {};
        m_layers[houfa].sprite = "nan/houfa/ha_00";
    }
}

void HeadLayer::dress(const M_Npc& npc)
{
    const int size = int(entries(yifu, npc.f_sex).size());
    const bool isServant = (npc.f_xing == "家" && npc.f_ming == "丁") || npc.f_ming == "小二";
    // Tested first, so a bandit's kind outweighs a servant's name.
    if (npc.f_type == JueSeType::野怪)
        return show(yifu, randomInt(banditsFrom, servantsFrom));
    // The women's list has no servants' clothes; a maid wears the last she has.
    if (isServant)
        return show(yifu, randomInt(std::min(servantsFrom, size - 1), std::min(servantsTo, size)));
    if (npc.f_menpai == MenPai::江湖 || npc.f_menpai == MenPai::白驼山)
        return show(yifu, randomInt(0, size));
    const QString entry =
        QString(npc.f_sex == Sex::女 ? "nv/yifu/yfb_" : "nan/yifu/yfa_") + sectWord(npc.f_menpai) + grade(npc.f_diwei);
    // Sect clothes such as nan/yifu/yfa_wudang_03 are not in the lists, so the first step away
    // from them lands on entry 0.
    m_layers[yifu].sprite = m_layers[yifu].label = entry;
}

void HeadLayer::change(Part part, int by)
{
    if (!m_npc)
        return;
    const QStringList& list = entries(part, m_npc->f_sex);
    const qsizetype at = list.indexOf(m_layers[part].label);
    if (at < 0)
        return show(part, 0);
    const qsizetype next = at + by;
    // A step past an end lands on the opposite end, however long it is: from 2 of 7 entries, -5
    // gives 6.
    show(part, next < 0 ? int(list.size()) - 1 : next >= list.size() ? 0 : int(next));
}

void HeadLayer::changeColor(int level)
{
    static constexpr int greys[]{50, 100, 150, 200, 255};
    // Other levels leave the tint as it is.
    if (level >= 0 && level < int(std::size(greys)))
        tintHair({greys[level], greys[level], greys[level], 255});
    if (m_npc && m_npc->f_touxiang == monk)
        m_layers[qianfa].tint = {};
}

void HeadLayer::show(Part part, int index)
{
    const QStringList& list = entries(part, m_npc ? m_npc->f_sex : Sex::男);
    // An index outside the list gives an empty entry.
    showEntry(part, list.value(index));
}

void HeadLayer::showEntry(Part part, const QString& entry)
{
    m_layers[part].sprite = m_layers[part].label = entry;
}

void HeadLayer::tintHair(Tint tint)
{
    for (const Part part : {qianfa, houfa, huzi, meimao})
        m_layers[part].tint = tint;
}

} // namespace liunian
