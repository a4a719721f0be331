// The goals page: the current rung of every ladder with its reward, and the title that the hero shows.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "life/goals.h"
#include "tables/schema/names.h"

namespace liunian {

class MuBiaoPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantMap chenghao READ chenghao NOTIFY changed)
    Q_PROPERTY(bool hasTitles READ hasTitles NOTIFY changed)

public:
    MuBiaoPage();
    void refresh() override;

    const Rows<M_MuBiao>& goals() const { return m_goals; }
    QVariantList rows() const;
    QVariantMap chenghao() const;
    bool hasTitles() const;

    Q_INVOKABLE void getReward(int index);
    Q_INVOKABLE void showChengHaoWindow();

private:
    Rows<M_MuBiao> m_goals;
};

} // namespace liunian
