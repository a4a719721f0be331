// The engraving page: a piece, an inscription and a name, and a preview of what they would come to.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class MingKePage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap piece READ piece NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QVariantList materials READ materials NOTIFY changed)
    Q_PROPERTY(bool canEngrave READ canEngrave NOTIFY changed)

public:
    // The answers of the two windows. They do nothing while the page is not open.
    static void SetZhuangBei(const Row<M_XingNang>& piece);
    static void SetMingWen(const Row<M_GMingKe>& inscription);

    QVariantMap piece() const;
    QVariantList materials() const;
    bool canEngrave() const;

    Q_INVOKABLE void showZhuangBeiWindow();
    Q_INVOKABLE void showMingWenWindow();
    Q_INVOKABLE void setName(const QString& typed) { m_name = typed; }
    Q_INVOKABLE void mingKe();
    Q_INVOKABLE void showHelp();

private:
    Row<M_XingNang> m_piece;
    Row<M_GMingKe> m_inscription;
    QString m_name;
};

} // namespace liunian
