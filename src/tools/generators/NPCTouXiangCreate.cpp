#include "tools/generators/NPCTouXiangCreate.h"

#include "engine/log.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"
#include "tables/schema/sects.h"
#include "tools/generators/character_faces.h"
#include "tools/generators/portrait_catalogue.h"

namespace liunian {

using Type = TouXiangPartType;

NPCTouXiangCreate::NPCTouXiangCreate()
{
    m_sex.InitSexOrOld([this](int index) { ChangeSex(index); });
    m_age.InitSexOrOld([this](int old) { ChangeOld(old); });
    for (const Type type : enumMembers<Type>()) {
        m_parts.emplace_back(type).InitPart(
            [this](const NPCTouXiangToggle::Part& part) { m_preview.UpdatePart(m_age.GetResult() == 1, part); });
    }
    for (const QString& name : duplicateHeroParts())
        logInfo(name);
}

void NPCTouXiangCreate::StartCharacter()
{
    m_waiting =
        M_Npc::FindEntities([](const M_Npc& npc) { return !npc.f_touxiang.startsWith("NV_") && needsFace(npc); });
    if (m_waiting.empty())
        return;
    m_position = 0;
    m_current = m_waiting.front();
    RandomTouXiang();
}

void NPCTouXiangCreate::RandomTouXiang()
{
    if (!m_current)
        return;
    m_sex.InitCharacter(*m_current);
    m_age.InitCharacter(*m_current);
    for (NPCTouXiangToggle& row : m_parts)
        row.InitCharacter(*m_current);
    m_preview.SetSex(m_current->f_sex);
}

void NPCTouXiangCreate::SaveTouXiang()
{
    if (!m_current)
        return;
    m_current->f_touxiang = freeFaceName(*m_current);
    if (!M_Face::GetEntity(m_current->f_touxiang)) {
        const auto face = M_Face::NewEntity();
        face->f_name = m_current->f_touxiang;
        face->f_old = shownAge();
        face->f_houbei = toggle(Type::武器).GetBuWeiName();
        face->f_lianshi = toggle(Type::脸型).GetBuWeiName();
        face->f_houfa = toggle(Type::眼睛).GetBuWeiName();
        face->f_meimao = toggle(Type::眉毛).GetBuWeiName();
        face->f_maozi = toggle(Type::嘴巴).GetBuWeiName();
        face->f_huzi = toggle(Type::胡子).GetBuWeiName();
        face->f_qianfa = m_current->f_menpai == MenPai::少林寺 ? shavenHead : toggle(Type::头部).GetBuWeiName();
        face->f_yifu = toggle(Type::衣服).GetBuWeiName();
    }
    NextNPC();
}

void NPCTouXiangCreate::NextNPC()
{
    if (++m_position >= m_waiting.size())
        return;
    m_current = m_waiting[m_position];
    RandomTouXiang();
}

void NPCTouXiangCreate::TouBuNext()
{
    // Like the wheels of a counter: each turns the next when it comes round.
    for (const Type type : {Type::发饰, Type::辫子, Type::头发}) {
        toggle(type).Next();
        if (toggle(type).GetResult() != 0)
            return;
    }
    m_sex.Next();
}

void NPCTouXiangCreate::ChangeSex(int index)
{
    const Sex sex = index != 0 ? Sex::女 : Sex::男;
    logInfo(enumName(sex));
    for (NPCTouXiangToggle& row : m_parts)
        row.SetSex(sex);
    m_preview.SetSex(sex);
}

void NPCTouXiangCreate::ChangeOld(int old)
{
    for (const NPCTouXiangToggle& row : m_parts) {
        if (const auto part = row.GetBuWei(); part && part->f_has_white)
            m_preview.UpdatePart(old == 1, part);
    }
}

void NPCTouXiangCreate::storeHead(bool forHero)
{
    const auto hair = toggle(Type::头发).GetBuWei();
    const auto braid = toggle(Type::辫子).GetBuWei();
    const auto ornament = toggle(Type::发饰).GetBuWei();
    if (!hair || !braid || !ornament)
        return;

    const QString name = hair->f_name + '_' + braid->f_name + '_' + ornament->f_name;
    if (const auto existing = M_OstrelTouXiangBuWei::GetEntity(name)) {
        if (forHero)
            existing->f_is_zhujue = true;
        else
            m_hint = "重复！！";
        return;
    }
    addHead(name, hair, braid, ornament)->f_is_zhujue = forHero;
    m_hint = "成功保存";
    TouBuNext();
}

} // namespace liunian
