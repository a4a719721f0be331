// The panel in which conversations are shown: the line, its speaker's portrait and name card, and the choices.
// Features reach it through GameDialogue.
#pragma once

#include "dialogue/conversation_panel.h"
#include "engine/Screen.h"

namespace liunian {

class DialogPage : public Screen, public ConversationPanel {
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList choices READ choices NOTIFY changed)
    Q_PROPERTY(QVariantMap speaker READ speakerForView NOTIFY changed)
    Q_PROPERTY(QString scenery READ scenery NOTIFY changed)

public:
    DialogPage();

    void show(const Row<M_Npc>& npc) override;
    void showFight(const OfferedFight& fight) override;
    void forgetFight() override { m_offered.reset(); }
    void showHero() override { setSpeaker(heroAsSpeaker()); }
    void showNobody() override { setSpeaker({}); }
    void hideDetailButton() override;
    // Hides the page behind a picture of where the conversation takes place, until another conversation starts.
    void showScenery(const QString& picture);

    // A conversation covers the windows that were open when it began, and waits behind those opened since.
    bool isShown() const;
    bool holdsBack() const override { return isShown(); }
    // Takes the menu's way out, if it has one.
    void back() override;
    QString text() const;
    QStringList choices() const;
    QString scenery() const override { return m_scenery; }

    Q_INVOKABLE void advance();
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void showNPCDetail();

private:
    struct Speaker {
        QString name;
        QString nameColor;
        QString portrait;
        bool hasDetail = false;
        bool isHero = false;
        // A character whom the talk may lead into a fight shows how strong the fight would find them.
        QString strength;
        bool isStronger = false;
    };

    static Speaker heroAsSpeaker();
    void tellStrength(const OfferedFight& fight);
    void setSpeaker(Speaker speaker);
    Speaker speaker() const;
    QVariantMap speakerForView() const;
    bool takesAnswers() const;

    std::optional<OfferedFight> m_offered;
    Speaker m_speaker;
    QString m_scenery;
    int m_windowsCovered = 0;
};

} // namespace liunian
