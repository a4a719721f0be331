// The mail page: the letters, and the open one with whatever it brings.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class YouJianPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantMap letter READ letter NOTIFY changed)
    Q_PROPERTY(int unread READ unread NOTIFY changed)

public:
    void start() override { selectMail(0); }

    QVariantList rows() const;
    QVariantMap letter() const;
    int unread() const;

    Q_INVOKABLE void selectMail(int index);
    Q_INVOKABLE void getMail(int index);
    Q_INVOKABLE void deleteMail(int index);
    Q_INVOKABLE void getAll();
    Q_INVOKABLE void deleteAll();

private:
    Row<M_Mail> m_open;
};

} // namespace liunian
