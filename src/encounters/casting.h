// What the drawn kinds of every family share: a kind finds its cast once, weighs what it found, and is staged with it.
// So a kind that cannot be cast weighs nothing, and one that is drawn is staged with what its weight was counted from.
#pragma once

#include <QString>

namespace liunian {

class Casting {
public:
    virtual ~Casting() = default;

protected:
    // Finds the people and things that the kind needs this year and keeps them in the object. False if there are none.
    virtual bool cast() = 0;
    // The weight of the cast found, above 0.
    virtual int weight() const = 0;

    // The weight in this year's draw: 0 exactly when there is no cast. `kind` names it in the log.
    int weighCast(const QString& kind);
    // Before staging: true when a cast is at hand, found now if the draw did not look for one. It is used once.
    bool takeCast(const QString& kind);

private:
    bool m_isCast = false;
};

} // namespace liunian
