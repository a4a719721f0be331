// One place of the world: its picture, a sign for each district, and the people of the district that is open. Tapping
// one of them is how the player reaches every quest, shop and fight.
#pragma once

#include "shell/GamePage.h"
#include "tables/schema/names.h"
#include "tables/schema/world.h"

namespace liunian {

class DiQuPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList signs READ signs NOTIFY changed)
    Q_PROPERTY(QString districtName READ districtName NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(bool isInConversation READ isInConversation NOTIFY conversationChanged)
    // The ground of the open district, against which its people talk.
    Q_PROPERTY(QString scenery READ scenery NOTIFY changed)

public:
    // A district and a character in it, by their keys. Either may be empty.
    struct Target {
        QString area;
        QString npc;
    };

    DiQuPage(DiDian place, Target target, GamePage::Arrival arrival);

    void start() override;
    void refresh() override;

    DiDian place() const { return m_place; }
    Rows<M_Area> districts() const;
    // The open district, or none.
    Row<M_Area> district() const { return M_Area::GetEntity(m_district); }
    // The people met on opening the district, then those who came after, each keeping its place. A card of someone who
    // has left stays as a gap while the talk goes on and a moment after, so that nothing moves under the finger; then
    // the others close up, and a district is not left full of holes.
    const Rows<M_Npc>& people() const { return m_people; }
    bool isPresent(const Row<M_Npc>& npc) const;

    QString title() const;
    QVariantList signs() const;
    QString districtName() const;
    QVariantList cards() const;
    bool isInConversation() const;
    QString scenery() const;

    Q_INVOKABLE void gotoQuyu(int index);
    Q_INVOKABLE void talk(int index);

signals:
    void conversationChanged();

private:
    bool enter(const Row<M_Area>& district);
    void closeGaps();
    void talkTo(const Row<M_Npc>& npc);

    DiDian m_place;
    Target m_target;
    GamePage::Arrival m_arrival;
    QString m_district;
    Rows<M_Npc> m_people;
    Row<M_Npc> m_speaker;
};

} // namespace liunian
