// Everything that flares up on the field and is gone again: move names, slashes, hits and numbers.
#pragma once

#include "battle/BattleJueSe.h"

#include <QObject>
#include <QPointF>
#include <QVariantMap>

namespace liunian {

class BattleContent;

class BattleEffect : public QObject {
    Q_OBJECT

public:
    BattleEffect(const BattleContent& board, QObject* parent) : QObject(parent), m_board(board) {}

    // Basic moves need no gathering of strength, and go unnamed.
    void showAttackCharge(const BattleJueSe& fighter, const ZhaoShi& move);
    void showSlashFX(const BattleJueSe& fighter, const ZhaoShi& move);
    void showHurt(const BattleJueSe& target, const ZhaoShi& move);
    void showDamage(const BattleJueSe& fighter, const AttackResult& result);
    // Said over the fighter, as a number would be; the hero's own is plain about why.
    void showRest(const BattleJueSe& fighter);

signals:
    void charged(QPointF place, const QString& moveName, bool isGreat, const QString& portrait);
    // `blow` holds the place, heading, reach and spread of the move.
    void slashed(const QVariantMap& look, const QVariantMap& blow, bool isBig);
    void burst(const QVariantMap& look, QPointF place);
    void counted(QPointF place, const QString& markup);

private:
    QPointF placeOf(const BattleJueSe& fighter) const;

    const BattleContent& m_board;
};

QString damageText(const AttackResult& result);

} // namespace liunian
