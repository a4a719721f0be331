// The hero page, home of the main scene: who the hero is, how strong, how healthy, and the ways to every other page.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class ZhuJuePage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap identity READ identity NOTIFY changed)
    Q_PROPERTY(QVariantMap standing READ standing NOTIFY changed)
    Q_PROPERTY(QVariantList attributes READ attributes NOTIFY changed)
    Q_PROPERTY(int cultivation READ cultivation NOTIFY changed)
    Q_PROPERTY(QVariantList masteries READ masteries NOTIFY changed)
    Q_PROPERTY(QVariantList skills READ skills NOTIFY changed)
    Q_PROPERTY(QVariantList health READ health NOTIFY changed)
    Q_PROPERTY(QVariantMap locks READ locks NOTIFY changed)
    Q_PROPERTY(bool hasSectButton READ hasSectButton NOTIFY changed)
    Q_PROPERTY(bool hasNewItems READ hasNewItems NOTIFY changed)
    Q_PROPERTY(bool offersPill READ offersPill NOTIFY changed)
    Q_PROPERTY(bool isPillOfferNew READ isPillOfferNew NOTIFY changed)
    Q_PROPERTY(bool isInConversation READ isInConversation NOTIFY conversationChanged)

public:
    ZhuJuePage();

    // Name, title, face, home, power, sect and age.
    QVariantMap identity() const;
    // Fame, chivalry and sect contribution.
    QVariantMap standing() const;
    QVariantList attributes() const;
    int cultivation() const;
    QVariantList masteries() const;
    QVariantList skills() const;
    // The injuries under a heading for each kind, or a word of good health.
    QVariantList health() const;

    // Which of the buttons that open with age still look shut.
    QVariantMap locks() const;
    bool hasSectButton() const;
    bool hasNewItems() const;
    bool offersPill() const;
    bool isPillOfferNew() const;
    bool isInConversation() const;

    void lightArtsButton();

    Q_INVOKABLE void showXingNang();
    Q_INVOKABLE void showWuGong();
    Q_INVOKABLE void showHuoDong();
    Q_INVOKABLE void showMenPai();
    Q_INVOKABLE void showJiangHu();
    Q_INVOKABLE void showDuiYou();
    Q_INVOKABLE void showHelp();
    Q_INVOKABLE void AdDanYao();

signals:
    void conversationChanged();

private:
    bool m_isArtsButtonLit = false;
};

} // namespace liunian
