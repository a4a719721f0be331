// The toast that shows result lines. Features reach it through GameResult, and GameResult through the call that this
// file answers (frame/result_toast.h).
#pragma once

#include "engine/Screen.h"
#include "frame/result_toast.h"
#include "tables/schema/names.h"

namespace liunian {

class ResultToast : public Screen, public ResultLines {
    Q_OBJECT
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(int serial READ serial NOTIFY changed)
    Q_PROPERTY(float seconds READ seconds CONSTANT)

public:
    ResultToast();

    void begin() override;
    void append(const QString& text, ResultType type) override;
    void hide() override;
    void giveWayToPage() override;
    void setHeld(bool isHeld) override { m_isHold = isHeld; }

    QVariantList lines() const override { return m_isShown ? m_lines : QVariantList(); }
    // Counts the toasts, so that the view knows when to rise anew.
    int serial() const { return m_serial; }
    static float seconds() { return 3.6f; }

private:
    QVariantList m_lines;
    int m_serial = 0;
    bool m_isShown = false;
    bool m_isFresh = false;
    bool m_isHold = false;
    int m_windows = 0;
};

} // namespace liunian
