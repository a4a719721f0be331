// What GameResult tells the toast that shows result lines, which lies above the rules with the screens. The toast's own
// file answers at start-up (see frame/posts.h).
#pragma once

#include "frame/posts.h"
#include "tables/schema/names.h"

#include <QVariantList>

namespace liunian {

class ResultLines {
public:
    virtual void begin() = 0;
    virtual void append(const QString& text, ResultType type) = 0;
    virtual void hide() = 0;
    // Another page, a window or a scene has opened: lines that have been read by now belong to what lies beneath.
    virtual void giveWayToPage() = 0;
    virtual void setHeld(bool isHeld) = 0;
    // Each a map of its "text" and its "tone"; none while the toast is hidden.
    virtual QVariantList lines() const = 0;

protected:
    // Only what carries it out ends it.
    ~ResultLines() = default;
};

namespace posts {
using TheResultToast = TheOne<ResultLines, "resultToast">;
} // namespace posts

// The toast, made on first use. Its file answers before the game starts.
inline ResultLines& resultToast()
{
    return theOne<posts::TheResultToast>();
}

} // namespace liunian
