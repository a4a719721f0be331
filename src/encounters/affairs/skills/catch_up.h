// Help for a hero who has fallen behind. How often each kind of help has been given is counted across lives, so the
// first help is certain and later ones come now and then.
#pragma once

#include <QString>

namespace liunian {

class CatchUp {
public:
    // The kind's name in the count.
    explicit CatchUp(QString kind) : m_kind(std::move(kind)) {}

    int given() const;
    // Whether to help this time: always before the first help, then 49 times in 100.
    bool isDue() const;
    // Counts one more help, and stores the count at once.
    void count() const;

private:
    QString m_kind;
};

} // namespace liunian
