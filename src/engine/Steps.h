// The steps of a conversation in steps, as the code sets them. `LIUNIAN_STEP(Found)` is the step of the constant
// `Found`, and notes, when the program starts and before any life is played, that the file it stands in sets that
// step, and on which line, whether or not the line ever runs. So the content check knows every step that a kind can
// set: it refuses a step that a kind declares and nothing in its file sets, and names the line that sets a step which
// no kind in its file declares.
//
// A conversation is given its step only as a `ConversationStep` (`setStep`, `withStep`, `stepEntry`, `setMissionStep`,
// `withMissionStep`), which only `LIUNIAN_STEP` makes from a number; a step kept in a row and shown again is
// `ConversationStep::kept(row->f_step)`, and the row's step was then stored with `LIUNIAN_STEP` too. The check refuses
// a source that names the variables "step" or "mission_step" itself, since it could not tell what such a line sets.
#pragma once

#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace liunian {

// A step as a conversation is given it.
class ConversationStep {
public:
    constexpr int number() const { return m_number; }
    constexpr operator int() const { return m_number; } // A step compares and stores as its number.

    // A step that was set, with `LIUNIAN_STEP`, where it was stored, and is shown again.
    static constexpr ConversationStep kept(int number) { return ConversationStep(number); }

    template <class Site>
    static ConversationStep noted(int number)
    {
        static_cast<void>(Site::noted);
        return ConversationStep(number);
    }

private:
    constexpr explicit ConversationStep(int number) : m_number(number) {}

    int m_number;
};

// The file of a source, as a value that a template can take.
template <std::size_t N>
struct SourceFile {
    consteval SourceFile(const char (&path)[N]) { std::copy_n(path, N, text); }
    char text[N]{};
};

// The steps that each file sets, by the path under src/, each with the first line that sets it.
const std::map<QString, std::map<int, int>>& stepsSetByFile();
// The path under src/ of a source's file as the compiler names it; the name itself for a file elsewhere.
QString sourcePath(const char* file);
// Whether a path that `sourcePath` gave is under src/.
bool isGameSource(const QString& path);

namespace detail {
bool noteStepSet(const char* file, int line, int number);

template <SourceFile File, int Line, int Number>
struct StepSite {
    static inline const bool noted = noteStepSet(File.text, Line, Number);
};
} // namespace detail

// The conversation's "step", of the families that count their steps so: affairs, events, rooms, scenes.
void setStep(QVariantMap& variables, ConversationStep step);
QVariantMap withStep(ConversationStep step, QVariantMap variables = {});
// The same as an entry of a map's list: `{{"scenery", place}, stepEntry(LIUNIAN_STEP(Opening))}`.
std::pair<QString, QVariant> stepEntry(ConversationStep step);
// The conversation's "mission_step", of the quests.
void setMissionStep(QVariantMap& variables, ConversationStep step);
QVariantMap withMissionStep(ConversationStep step, QVariantMap variables = {});
std::pair<QString, QVariant> missionStepEntry(ConversationStep step);
// The variable of the step of the menu's entry `slot`.
QString missionStepOf(const QString& slot);
// Whether the conversation has been given its "step".
bool hasStep(const QVariantMap& variables);

} // namespace liunian

// The one way to set a step, noted by the file and the line it stands on.
#define LIUNIAN_STEP(number)                                                                                           \
    (::liunian::ConversationStep::noted<                                                                               \
        ::liunian::detail::StepSite<::liunian::SourceFile(__FILE__), __LINE__, int(number)>>(int(number)))
