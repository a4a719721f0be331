// A window with a title and a text.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class CommonWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString desc MEMBER m_desc CONSTANT)

public:
    CommonWindow(QString title, QString desc) : m_title(std::move(title)), m_desc(std::move(desc)) {}

    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    QString m_title;
    QString m_desc;
};

} // namespace liunian
