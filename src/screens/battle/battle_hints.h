// What a long press tells during a fight: the figures of a move, or the condition of a fighter.
#pragma once

#include "battle/BattleJueSe.h"
#include "engine/Screen.h"

namespace liunian {

class BattleHint : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap facts MEMBER m_facts CONSTANT)

public:
    explicit BattleHint(QVariantMap facts) : m_facts(std::move(facts)) {}

    Q_INVOKABLE void hideHint() { close(); }
    void back() override { hideHint(); }

private:
    QVariantMap m_facts;
};

class ZhaoShiHint : public BattleHint {
    Q_OBJECT

public:
    explicit ZhaoShiHint(const ZhaoShi& move);
};

class JueSeHint : public BattleHint {
    Q_OBJECT

public:
    explicit JueSeHint(const BattleJueSe& fighter);
};

} // namespace liunian
