// The fighting profile of one person, built from table rows and never written back. It is a value: each fight works on
// copies of its own.
#pragma once

#include "martial/WuGong.h"
#include "tables/schema/hero.h"
#include "tables/schema/names.h"

namespace liunian {

struct JueSe {
    JueSe() = default;
    explicit JueSe(const Row<M_ZhuJue>& zhujue);
    explicit JueSe(const Row<M_Npc>& npc);

    QString name() const { return firstName + lastName; }
    int masteryOf(BingQiType bingqi) const;
    // Puts on the `copy`-th other face of the person's kind, so that the copies in one band can be told apart. A kind
    // with only one face keeps it.
    void wearFaceOfCopy(const M_Npc& npc, int copy);

    // Only the hero carries a second weapon.
    bool canSwapWuqi() const { return m_canSwapWuqi; }
    int GetWuqiSwapID() const { return m_swapID; }
    void swapWuqi();

    QString firstName;
    QString lastName;
    QString portrait; // A picture path.
    Sex sex = Sex::男;
    MenPai menPai{};
    DiWei diWei{};
    Dengji dengJi{};
    int gongLi = 0;

    int lvLi = 0;
    int jinGu = 0;
    int tiPo = 0;
    int shenFa = 0;

    int neiGong = 0;
    int quanZhang = 0;
    int daoJian = 0;
    int qiangBang = 0;
    int anQi = 0;

    std::vector<WuGong> wuGongs;
    Rows<M_GLianSuo> lianSuos;
    WuQi wuQi; // In hand.
    WuQi spareWuQi;
    FangJu fangJu;

private:
    bool m_canSwapWuqi = false;
    int m_swapID = 0;
};

// A character as an opponent, as strong as the difficulty makes it.
struct DuiShou : JueSe {
    explicit DuiShou(const Row<M_Npc>& npc);
};

} // namespace liunian
