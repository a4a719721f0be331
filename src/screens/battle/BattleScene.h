// The scene of a fight: it runs the pending one and shows it, with the hero's moves and the controls around the board.
#pragma once

#include "screens/battle/BattleContent.h"
#include "screens/battle/BattleEffect.h"

namespace liunian {

class BattleScene : public Screen, private BattleView {
    Q_OBJECT
    Q_PROPERTY(liunian::BattleContent* board MEMBER m_board CONSTANT)
    Q_PROPERTY(liunian::BattleEffect* effects MEMBER m_effects CONSTANT)
    Q_PROPERTY(QString backdrop MEMBER m_backdrop CONSTANT)
    Q_PROPERTY(bool isBig READ isBig CONSTANT)
    Q_PROPERTY(bool isTutor READ isTutor CONSTANT)
    Q_PROPERTY(bool hasSwap READ hasSwap CONSTANT)
    Q_PROPERTY(bool isAuto READ isAuto NOTIFY changed)
    Q_PROPERTY(bool isFirstFight MEMBER m_isFirstFight CONSTANT)
    Q_PROPERTY(QString spareWeapon READ spareWeapon NOTIFY changed)
    Q_PROPERTY(QVariantList moves READ moves NOTIFY changed)
    // A skip decides the fight, so the button first says how, and how it would fall; it waits for a second word, and
    // the fight waits with it.
    Q_PROPERTY(bool isSkipAsked MEMBER m_isSkipAsked NOTIFY changed)
    Q_PROPERTY(QString skipWarning READ skipWarning NOTIFY changed)
    Q_PROPERTY(bool skipWins READ skipWins NOTIFY changed)

public:
    explicit BattleScene(const Field& field = normalField);

    void start() override;

    BattleLayer& fight() { return m_fight; }
    BattleContent& board() { return *m_board; }

    Q_INVOKABLE void autoBattle();
    Q_INVOKABLE void askSkip();
    Q_INVOKABLE void keepFighting();
    Q_INVOKABLE void tiaoGuo();
    // Moves are indexed as the bar shows them, fighters by their ID.
    Q_INVOKABLE void selectZhaoShi(int index);
    Q_INVOKABLE void showZhaoShiHint(int index);
    Q_INVOKABLE void showJueSeHint(int id);
    Q_INVOKABLE void cheXiao();
    Q_INVOKABLE void swapWuqi();

    bool isBig() const { return m_fight.field().isBig; }
    bool isTutor() const { return m_fight.isTutor(); }
    bool isAuto() const { return m_fight.isAuto(); }
    bool hasSwap() const { return m_hero.jueSe.canSwapWuqi() && !isTutor() && !isBig(); }
    QString spareWeapon() const { return weaponIconOf(m_hero.jueSe.spareWuQi.bingQi); }
    QVariantList moves() const;
    QString skipWarning() const;
    bool skipWins() const { return skipOutlook().isWin; }

private:
    // While the question is up, the figures it shows.
    SkipOutlook skipOutlook() const;

    void showProgress() override;
    void showHeroTurn() override;
    void showMove(const BattleJueSe& fighter, FieldPoint destination, float seconds) override;
    void showFacing(const BattleJueSe& fighter) override;
    void showStatus(const BattleJueSe& fighter) override;
    void showResult(const BattleJueSe& fighter, const AttackResult& result) override;
    void showRest(const BattleJueSe& fighter) override;
    void showCharge(const BattleJueSe& fighter, const ZhaoShi& move) override;
    void showBlow(const BattleJueSe& fighter, const ZhaoShi& move) override;
    void showImpact(const BattleJueSe& target, const ZhaoShi& move) override;
    void hideBlow() override;
    void showEnd(bool isWin) override;

    BattleLayer m_fight;
    const BattleJueSe& m_hero = m_fight.hero();
    HeroTurn m_turn{m_fight};
    BattleContent* m_board = new BattleContent(m_fight, m_turn, this);
    BattleEffect* m_effects = new BattleEffect(*m_board, this);
    QString m_backdrop;
    // The life's first fight explains each gesture as it is due.
    bool m_isFirstFight = false;
    int m_shownQi = 0;
    bool m_isSkipAsked = false;
    SkipOutlook m_shownOutlook;
};

// Up to seven a side on a longer field, all played by the computer.
class BigBattleScene : public BattleScene {
    Q_OBJECT

public:
    BigBattleScene() : BattleScene(bigField) {}
};

} // namespace liunian
