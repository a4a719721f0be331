// One selector row of a portrait editor. It steps through the parts of one type, or between the sexes, or between young
// and old, and reports each choice to its owner.
#pragma once

#include "tables/schema/characters.h"
#include "tables/schema/names.h"
#include "tables/schema/portraits.h"

#include <functional>

namespace liunian {

class NPCTouXiangToggle {
public:
    using Part = Row<M_OstrelTouXiangBuWei>;
    enum class Switch { Sex, Age };

    explicit NPCTouXiangToggle(TouXiangPartType type) : m_type(type) {}
    explicit NPCTouXiangToggle(Switch kind) : m_switch(kind) {}

    void InitSexOrOld(std::function<void(int)> report);
    void InitPart(std::function<void(const Part&)> report) { m_reportPart = std::move(report); }

    // Both offer the hero's parts of a sex; one chooses the default, the other at random.
    void SetSex(Sex sex);
    void RandomBuWei(Sex sex);
    // Offers every part of the character's sex and chooses one that suits the character.
    void InitCharacter(const M_Npc& npc);

    void Next() { step(1); }
    void Pre() { step(-1); }
    void SendMessage() const;

    TouXiangPartType type() const { return m_type; }
    // A row with nothing on offer is hidden.
    bool isShown() const { return count() > 0; }
    int count() const { return m_switch ? 2 : static_cast<int>(m_offer.size()); }
    QString showname() const;
    int GetResult() const { return m_index; }
    Part GetBuWei() const { return m_offer.empty() ? nullptr : m_offer[m_index]; }
    QString GetBuWeiName() const { return m_offer.empty() ? QString() : QString(GetBuWei()->f_name); }

private:
    void offerHeroParts(Sex sex);
    void chooseFor(const M_Npc& npc);
    bool chooseFirst(const std::function<bool(const M_OstrelTouXiangBuWei&)>& fits);
    void step(int by);
    bool isPieceOfHead() const;

    std::optional<Switch> m_switch;
    TouXiangPartType m_type = TouXiangPartType::武器;
    std::vector<Part> m_offer;
    int m_index = 0;
    bool m_showsPartName = false;
    std::function<void(int)> m_reportSwitch;
    std::function<void(const Part&)> m_reportPart;
};

} // namespace liunian
