// The save list. A full slot is continued or settled early; an empty one leads to a new life of its mode.
#pragma once

#include "engine/Row.h"
#include "screens/shell/StartPage.h"
#include "tables/schema/names.h"

namespace liunian {

class CunDangWindow : public StartPage {
    Q_OBJECT
    Q_PROPERTY(bool isNormalMode MEMBER m_isNormalMode NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QString lockHint READ lockHint CONSTANT)

public:
    explicit CunDangWindow(bool isNormalMode);

    // None while the mode is locked.
    Rows<M_CunDangs> saveSlots() const;
    QVariantList entries() const;
    static QString lockHint();

    Q_INVOKABLE void showMode(bool isNormalMode);
    Q_INVOKABLE void play(int index);
    Q_INVOKABLE void DeleteCunDang(int index);

private:
    bool m_isNormalMode;
};

} // namespace liunian
