// The window in which the player leafs through the inscriptions and picks one for a piece.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class MingWenWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(int chosen MEMBER m_index NOTIFY changed)
    Q_PROPERTY(QString desc READ desc NOTIFY changed)
    Q_PROPERTY(QVariantList materials READ materials NOTIFY changed)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY changed)

public:
    explicit MingWenWindow(Row<M_XingNang> piece);

    QStringList names() const;
    QString desc() const;
    QVariantList materials() const;
    bool canSelect() const;

    Q_INVOKABLE void onToggle(int index);
    Q_INVOKABLE void selectMingWen();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    Row<M_XingNang> m_piece;
    Rows<M_GMingKe> m_mingKes;
    int m_index = 0;
};

} // namespace liunian
