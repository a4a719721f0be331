/*
 * Turns milestones of play into event names and passes them to the application layer. The setEvent
 * overloads join a base name with a suffix, if there is a value, from the word lists here;
 * SendEvent then drops a name that the saved list already holds. The two life events go through
 * countLife, which comes back to setEvent with a number. Registration, login, errors and the store
 * page go straight to the layer, past that list.
 */
#include "frame/DS.h"

#include "engine/service.h"
#include "frame/ApplicationLayer.h"
#include "persistence/ID.h"
#include "persistence/global_keys.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"

#include <QTimer>
#include <array>

namespace liunian {
namespace {

constexpr std::array eventNames{"kaishiyouxi",
                                "moshi_renshengju",
                                "moshi_vandorzhuan",
                                "cishu_renshengju",
                                "cishu_vandorzhuan",
                                "nielian",
                                "nandu",
                                "yindao",
                                "menpai",
                                "zhuxianrenwu",
                                "menpaidengji",
                                "zhize",
                                "nianling",
                                "jingmai",
                                "xingbie_boy",
                                "xingbie_girl",
                                "time",
                                "jianghumiling"};
// Checks the count alone: nameOf() indexes by the enum's value, so the names must also stand in
// the enum's order.
static_assert(eventNames.size() == size_t(DS_Event::jianghumiling) + 1);

const QStringList difficultyWords{"jiandan", "putong", "kunnan", "emeng"};
const QStringList tutorialWords{"liangong", "xingnang", "menpairenwu", "zhandou",
                                "duiyou",   "zuanqian", "mingke",      "biguan"};
// The empty words hold their places, so that 5 still gives changsheng.
const QStringList sectWords{"puti", "zhenwu", "shifang", "", "", "changsheng", "xuannv", "", "youming", "baihua"};
const QStringList rankWords{"jimingdizi", "rumendizi", "rushidizi", "dichuandizi", "zhanglao", "hufa", "zhangmen"};
const QStringList meridianWords{"renmai", "dumai", "chongmai", "daimai"};

constexpr std::array playTimeSeconds{5, 10, 20, 30, 60, 120, 300, 600, 900, 1200, 1800, 3600, 5400, 7200};
constexpr std::array reportedLifeCounts{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 50};

// Play time is the player's own, so it runs on real timers and leaves the game's clock idle.
struct PlayTime : QObject {};

QString nameOf(DS_Event event)
{
    return eventNames[size_t(event)];
}

QString durationWord(int threshold)
{
    // Index 3 gives 30s, while index 4, at exactly 60 seconds, gives 1m.
    const int seconds = playTimeSeconds.at(threshold);
    return seconds < 60 ? QString::number(seconds) + "s" : QString::number(seconds / 60) + "m";
}

QString suffixOf(DS_Event event, int value)
{
    switch (event) {
    // Difficulties start at -1, which gives jiandan; value() yields an empty word outside the
    // list.
    case DS_Event::nandu: return difficultyWords.value(value + 1);
    case DS_Event::yindao: return tutorialWords.value(value);
    case DS_Event::menpai: return sectWords.value(value);
    case DS_Event::zhize: return rankWords.value(value);
    case DS_Event::time: return durationWord(value);
    default: return QString::number(value);
    }
}

void SendEvent(const QString& name)
{
    QStringList sent = DB::LoadKeyToList(DBKey::DS埋点);
    if (sent.contains(name))
        return;
    // Saved before the call, so a name whose call fails is not sent again.
    DB::SaveKey(DBKey::DS埋点, sent << name);
    CallJavaFunc("setEvent", {name});
}

void countLife(DS_Event event, DBKey counter)
{
    const int count = DB::CountKey(counter);
    // A count of 10 sends cishu_renshengju_10 for the normal mode; 11 is not listed and sends
    // nothing.
    if (std::ranges::count(reportedLifeCounts, count) > 0)
        DS::setEvent(event, count);
}

} // namespace

void DS::registerRun()
{
    CallJavaFunc("register", {"test"});
    for (int threshold = 0; threshold < int(playTimeSeconds.size()); ++threshold) {
        // Captures the index, which durationWord() needs, not the seconds. The timers start
        // together, so each threshold is measured from the start of this run.
        QTimer::singleShot(std::chrono::seconds(playTimeSeconds[threshold]), &service<PlayTime>(),
                           [threshold] { setEvent(DS_Event::time, threshold); });
    }
}

void DS::login()
{
    // A new id is saved and registered before its first login; later logins reuse it.
    if (!DB::ExistsKey(DBKey::PlayID)) {
        DB::SaveKey(DBKey::PlayID, ID::create());
        CallJavaFunc("register", {DB::LoadKeyToString(DBKey::PlayID)});
    }
    CallJavaFunc("login", {DB::LoadKeyToString(DBKey::PlayID)});
}

void DS::setEvent(DS_Event event)
{
    if (event == DS_Event::cishu_renshengju)
        countLife(event, DBKey::DS人生剧);
    else if (event == DS_Event::cishu_vandorzhuan)
        countLife(event, DBKey::DS侠客传);
    else
        SendEvent(nameOf(event));
}

void DS::setEvent(DS_Event event, int value)
{
    SendEvent(nameOf(event) + "_" + suffixOf(event, value));
}

void DS::setEvent(JingMai meridian, int index)
{
    // Meridian 0 with index 3 gives jingmai_renmai_3, so each acupoint has a name, and a single
    // sending, of its own.
    SendEvent(nameOf(DS_Event::jingmai) + "_" + meridianWords.value(int(meridian)) + "_" + QString::number(index));
}

void DS::SendError(const QString& text)
{
    CallJavaFunc("SendError", {text});
}

void DS::ShowTapTap()
{
    CallJavaFunc("OpenTapTap");
}

} // namespace liunian
