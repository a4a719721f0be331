// The screen of NPCLayer. It rebuilds three characters as it opens, and its buttons work on the last of them.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"
#include "tools/screens/ToolPage.h"

namespace liunian {

class CharacterEditor : public ToolPage {
    Q_OBJECT
    Q_PROPERTY(QVariantMap character READ character NOTIFY changed)
    // The level and the four attributes: each one's gain, and its value at level 0, at the start and fully grown.
    Q_PROPERTY(QVariantList growth READ growth NOTIFY changed)
    Q_PROPERTY(QVariantList skills READ skills NOTIFY changed)
    Q_PROPERTY(QVariantList likes READ likes NOTIFY changed)

public:
    CharacterEditor();

    void start() override;

    QVariantMap character() const;
    QVariantList growth() const;
    QVariantList skills() const;
    QVariantList likes() const;

    Q_INVOKABLE void attrRandom();
    Q_INVOKABLE void jiyiRandom();
    Q_INVOKABLE void xihaoRandom();
    Q_INVOKABLE void next();
    Q_INVOKABLE void reCountJiYi();
    Q_INVOKABLE void changeSkill(int index, int by);
    Q_INVOKABLE void changeSkillMax(int index, int by);
    Q_INVOKABLE void toggleHobby(int index);

private:
    template <class Operation, class... Arguments>
    void apply(Operation operation, const Arguments&... arguments);

    Row<M_Npc> m_npc;
};

} // namespace liunian
