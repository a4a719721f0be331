/*
 * Resolves a key, a character, the hero or a save slot to a picture path. Characters go through
 * the key lookup, which tries the hero, then a ready-made face, then a plain picture. A preset
 * hero is drawn as the character of its scenario, which leads back into that lookup, so that
 * character's own key must not be `heroKey`, or the calls would go round without end.
 */
#include "life/portraits.h"

#include "life/PortraitLayers.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/portraits.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// The hero, a save slot and a ready-made face all name their parts in the same eight columns.
template <class Look>
PortraitLayers layersOf(const Look& look)
{
    // Column names do not tell the part: `f_houfa` feeds 眼睛 and `f_maozi` feeds 嘴巴. Keep the pairs
    // as they stand.
    const std::pair<TouXiangPartType, const QString&> parts[] = {
        {TouXiangPartType::武器, look.f_houbei}, {TouXiangPartType::眼睛, look.f_houfa},
        {TouXiangPartType::衣服, look.f_yifu},   {TouXiangPartType::眉毛, look.f_meimao},
        {TouXiangPartType::胡子, look.f_huzi},   {TouXiangPartType::脸型, look.f_lianshi},
        {TouXiangPartType::头部, look.f_qianfa}, {TouXiangPartType::嘴巴, look.f_maozi},
    };
    PortraitLayers layers;
    for (const auto& [type, name] : parts)
        layers.show(type, M_OstrelTouXiangBuWei::GetEntity(name), true);
    return layers;
}

template <class Look>
QString compose(const Look& look)
{
    return layersOf(look).path(look.f_old);
}

QString presetPortrait(GameZhuJue preset)
{
    // Goes from preset to scenario to character; if either row is absent the path is empty.
    const auto scenario = M_VandorJuBen::FindEntity([=](const M_VandorJuBen& row) { return row.f_zhujue == preset; });
    const auto character = scenario ? M_Npc::GetEntity(scenario->f_npcname) : nullptr;
    return character ? portraitOf(*character) : QString();
}

} // namespace

QString portraitOf(const QString& touxiang)
{
    if (touxiang.isEmpty())
        return {};
    if (touxiang == heroKey)
        return heroPortrait();
    if (const auto face = M_Face::GetEntity(touxiang))
        return compose(*face);
    // A key without a face row is taken as a picture's name, with no test that the picture exists.
    return "Prefabs/Face/" + touxiang;
}

QString portraitOf(const M_Npc& npc)
{
    if (npc.f_touxiang.isEmpty())
        return portraitOf(npc.f_sex == Sex::女 ? "NV_村姑" : "NV_村民");
    return portraitOf(npc.f_touxiang);
}

PortraitLayers portraitLayersOf(const M_Face& face)
{
    return layersOf(face);
}

QString heroPortrait()
{
    const GameZhuJue preset = option()->f_zhujue;
    if (preset == GameZhuJue::普通)
        return compose(*hero());
    // Once `f_zhuxian_point` is above 0 this hero takes the look of 白羽飞2. If that character is
    // absent, the usual preset portrait is used.
    if (preset == GameZhuJue::白羽飞 && hero()->f_zhuxian_point > 0) {
        if (const auto changedMan = M_Npc::GetEntity("白羽飞2"))
            return portraitOf(*changedMan);
    }
    return presetPortrait(preset);
}

QString slotPortrait(const M_CunDangs& slot)
{
    return slot.f_zhujue == GameZhuJue::普通 ? compose(slot) : presetPortrait(slot.f_zhujue);
}

int robeTierOf(const M_Npc& npc)
{
    if (npc.f_menpai == MenPai::江湖)
        return robeTierOf(npc.f_dengji);
    // Ranks from 长老 up, other than 掌门, share tier 1.
    return npc.f_diwei == DiWei::掌门 ? 2 : npc.f_diwei >= DiWei::长老 ? 1 : 0;
}

int robeTierOf(Dengji renown)
{
    return renown > Dengji::江湖大侠 ? 2 : renown == Dengji::江湖大侠 ? 1 : 0;
}

} // namespace liunian
