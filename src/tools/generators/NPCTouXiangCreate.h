// The portrait editor of the developer build: selector rows and a preview, with which heads are put together from hair,
// braid and ornament, and characters are given a face one after another.
#pragma once

#include "shell/CreateTouXiang.h"
#include "shell/NPCTouXiangToggle.h"
#include "tables/schema/characters.h"
#include "tables/schema/names.h"

namespace liunian {

class NPCTouXiangCreate {
public:
    NPCTouXiangCreate();
    Q_DISABLE_COPY_MOVE(NPCTouXiangCreate)

    // Lists the characters that have no composed portrait, and shows the first.
    void StartCharacter();
    // Chooses new parts for the current character.
    void RandomTouXiang();
    // Keeps the face on show as the current character's, and moves on.
    void SaveTouXiang();
    void NextNPC();

    // Both store the chosen hair, braid and ornament as a head, the first for the hero, and step the combination.
    void TouBuZhuJue() { storeHead(true); }
    void SaveTouBu() { storeHead(false); }
    void TouBuNext();

    NPCTouXiangToggle& sexToggle() { return m_sex; }
    NPCTouXiangToggle& oldToggle() { return m_age; }
    NPCTouXiangToggle& toggle(TouXiangPartType type) { return m_parts[static_cast<size_t>(type)]; }

    QString portrait() const { return m_preview.path(shownAge()); }
    QString originName() const { return m_current ? QString(m_current->f_name) : QString(); }
    QString newName() const { return m_current ? m_current->f_xing + m_current->f_ming : QString(); }
    QString hint() const { return m_hint; }

private:
    void ChangeSex(int index);
    void ChangeOld(int old);
    void storeHead(bool forHero);
    int shownAge() const { return m_age.GetResult() == 1 ? 68 : 20; }

    NPCTouXiangToggle m_sex{NPCTouXiangToggle::Switch::Sex};
    NPCTouXiangToggle m_age{NPCTouXiangToggle::Switch::Age};
    std::vector<NPCTouXiangToggle> m_parts;
    CreateTouXiang m_preview;
    Rows<M_Npc> m_waiting;
    size_t m_position = 0;
    Row<M_Npc> m_current;
    QString m_hint;
};

} // namespace liunian
