/*
 * Carries one advert at a time from offer to consequence. An offer is a row marked as current;
 * playing it raises a cover, asks the application layer for the video and waits for its answer.
 * The answer, or a timer in its place, is kept as the play's state until the player is back, and
 * only then is the reward or failure carried out. That state guards the whole path: while it is
 * not `No`, no other offer can be marked, played or declined.
 */
#include "shell/Ads.h"

#include "dialogue/GameDialogue.h"
#include "engine/Clock.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/ApplicationLayer.h"
#include "frame/GameResult.h"
#include "frame/GameWindow.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "persistence/DB.h"
#include "shell/ads_outcomes.h"
#include "shell/shell_screens.h"
#include "tables/schema/characters.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

#include <QPointer>

namespace liunian {
namespace {

// An allowance above this has no end.
constexpr int largestAllowance = 100;

// The waits work together. If the player returns 20 seconds into a play and no answer comes, the
// play fails at 23.5 seconds and is delivered at 23.7, long before the limit of 90.
constexpr float deliverySeconds = 0.2f;
constexpr float reloadSeconds = 10;
constexpr float secondsAfterReturn = 3.5f;
constexpr float secondsUntilGivenUp = 90;

// `No` means idle and `Playing` means waiting for an answer. The other three are results that
// deliver() has yet to carry out.
enum class AdsPlayType { No, Playing, Refused, Fail, Sucess };

struct Playback : QObject {
    bool isReady = false;
    bool hasFocus = true;
    AdsPlayType state = AdsPlayType::No;
    QString channel;
    // Becomes null by itself if the screen is destroyed early, hence the test before it is closed.
    QPointer<Screen> cover;
    // Owns the delayed calls of the present play, so that none of them reaches into the next.
    QObject timers;
};

Playback& playback()
{
    return service<Playback>();
}

Row<M_Ads> rowOf(AdsType type)
{
    return M_Ads::FindEntity([=](const M_Ads& row) { return row.f_type == type; });
}

Row<M_Ads> currentOffer()
{
    return M_Ads::FindEntity([](const M_Ads& row) { return row.f_iscurrent; });
}

// Clears the mark as it hands the row over, so that one offer cannot be rewarded or declined
// twice.
Row<M_Ads> takeCurrentOffer()
{
    const Row<M_Ads> offer = currentOffer();
    if (offer)
        offer->f_iscurrent = false;
    return offer;
}

QString benefitOf(AdsType type)
{
    switch (type) {
    case AdsType::银两: return "获得" + moneyText(GetAdsGold(hero()->f_diwei));
    case AdsType::行动力: return "恢复2点行动力";
    case AdsType::真气: return "令真气在战斗开始时便达到最高上限";
    case AdsType::丹药: return "获得一颗「十全大补丸」，服用后将永久增加10点四项基础属性";
    case AdsType::洗髓丹: return "获得一颗「忘尘丹」";
    case AdsType::延长寿命: return "延长5年寿命";
    default: return {};
    }
}

// Advert buttons come and go with the video.
void setReady(bool isReady)
{
    // The flag is set before the refresh, since the screens ask OK() for it when they decide on
    // their buttons.
    playback().isReady = isReady;
    for (Screen* screen : {stage().scenes()->top(), stage().windows()->top()}) {
        if (screen && !stage().isChangingScene())
            screen->refresh();
    }
}

void deliver()
{
    // The state returns to `No` before the consequence runs, because a further offer made by that
    // consequence would otherwise be ignored.
    const AdsPlayType result = std::exchange(playback().state, AdsPlayType::No);
    if (playback().cover)
        playback().cover->close();

    const Row<M_Ads> offer = takeCurrentOffer();
    if (result == AdsPlayType::Sucess && offer) {
        // Only a video watched to its reward uses up the allowance; a failed or refused one does
        // not count.
        offer->f_value += 1;
        Ads::RewardAction(offer->f_type);
        return;
    }
    GameResult::Post(result == AdsPlayType::Refused ? "为了防止回档，一股神秘的力量阻止了你." : "广告播放失败",
                     ResultType::NORMAL);
    if (offer)
        Ads::FailAction(offer->f_type);
}

// A result that comes while the player is away waits for their return.
void AdsBack(AdsPlayType result)
{
    // Drops the give-up timers, which would otherwise report a failure after the result. It also
    // drops a delivery already planned, so a second call for the same result cannot deliver it
    // twice.
    Clock::cancelCallsOf(&playback().timers);
    playback().state = result;
    if (playback().hasFocus)
        scheduleOnce(&playback().timers, deliverySeconds, deliver);
}

void giveUpAfter(float seconds)
{
    scheduleOnce(&playback().timers, seconds, [] {
        // While the player is away the time limit does nothing; setFocus() starts the shorter one
        // on their return.
        if (!playback().hasFocus)
            return;
        AdsBack(AdsPlayType::Fail);
        // play() has marked the video as used, so a new one must be asked for here.
        CallJavaFunc("loadAD");
    });
}

// Skips the conversation and does not look at the allowance. During another play both calls do
// nothing.
void playKind(AdsType type)
{
    Ads::SetCurrentAds(type);
    Ads::play();
}

const Handlers handlers{
    {"PlayAds", Ads::play},
    {"NoAds", Ads::noPlay},
    {"PlayHeJieAds", +[] { playKind(AdsType::和解); }},
};

const HostFunctions hostFunctions{{"AD", +[] { playKind(AdsType::新事件负面); }}};

// The rules below the shell reach the adverts through the frame.
const AdvertPlayer
    player({.isReady = Ads::OK, .isAllowed = Ads::IsCanShow, .offer = Ads::ShowDialogue, .play = playKind});

} // namespace

bool Ads::OK()
{
    return playback().isReady;
}

QString Ads::SubPackID()
{
    return playback().channel;
}

bool Ads::IsCanShow(AdsType type)
{
    const Row<M_Ads> row = rowOf(type);
    // With `f_max` 5, counts 0 to 4 allow another video and 5 does not. With 101 the count no
    // longer matters.
    return row && (row->f_max > largestAllowance || row->f_value < row->f_max);
}

void Ads::SetCurrentAds(AdsType type)
{
    // Marks the one kind and unmarks the rest. During a play the marks stay as they are, for
    // deliver() reads the offer from them.
    if (playback().state == AdsPlayType::No)
        M_Ads::ForEachEntity([=](M_Ads& row) { row.f_iscurrent = row.f_type == type; });
}

void Ads::ShowDialogue(AdsType type)
{
    if (!IsCanShow(type)) {
        GameResult::Post("视频次数已用完！", ResultType::NORMAL);
        // A used-up allowance has the same consequence as declining, so whatever waits for the
        // player's choice still gets an answer.
        DeclineAction(type);
        return;
    }
    SetCurrentAds(type);
    const Row<M_Ads> row = rowOf(type);
    const QVariantMap variables{
        {"adstype", enumName(type)},
        {"chenghu", GetChengHu(hero()->f_sex)},
        {"times", row->f_max < largestAllowance ? QString("（%1/%2）").arg(row->f_value).arg(row->f_max) : QString()},
        {"hint", QString(type == AdsType::银两 ? "（提示：你的门派地位越高，可以获得的银两越多。）" : "")},
        {"shouyi", benefitOf(type)},
    };
    GameDialogue::StartConversation(M_Npc::GetEntity(hostessKey), {"AD", variables});
}

void Ads::play()
{
    const Row<M_Ads> offer = currentOffer();
    if (!offer || playback().state != AdsPlayType::No)
        return;

    // The cover stays until the delivery, so that nothing can be done between an offer and its consequence.
    playback().cover = ask<posts::ShowAdvertCover>();
    // These kinds take back an event that has happened, which needs a state to go back to. Without
    // one the video is not even requested, and the one that is loaded stays ready.
    const bool undoesLoss = offer->f_type == AdsType::事件负面 || offer->f_type == AdsType::新事件负面;
    if (undoesLoss && !DB::canUndo()) {
        AdsBack(AdsPlayType::Refused);
        return;
    }
    // Must be set before the call below, because ReturnInfo() drops a video's result unless the
    // state is `Playing`.
    playback().state = AdsPlayType::Playing;
    setReady(false);
    giveUpAfter(secondsUntilGivenUp);
    // A kind's name is its placement id.
    CallJavaFunc("playAD", {enumName(offer->f_type)});
}

void Ads::noPlay()
{
    if (playback().state != AdsPlayType::No)
        return;
    if (const Row<M_Ads> offer = takeCurrentOffer())
        DeclineAction(offer->f_type);
}

void Ads::ReturnInfo(const QString& text)
{
    // Any text that is neither of the two loading messages is taken as a play's result, and
    // anything but `rewarded` fails. A second answer is ignored, as the first has ended `Playing`.
    // The reload belongs to the playback itself and not to `timers`, so the end of a play does not
    // cancel it.
    if (text == VideoAnswer::loaded)
        setReady(true);
    else if (text == VideoAnswer::loadFailed)
        scheduleOnce(&playback(), reloadSeconds, [] { CallJavaFunc("loadAD"); });
    else if (playback().state == AdsPlayType::Playing)
        AdsBack(text == VideoAnswer::rewarded ? AdsPlayType::Sucess : AdsPlayType::Fail);
}

void Ads::SubPackageId(const QString& text)
{
    playback().channel = text;
}

void Ads::setFocus(bool hasFocus)
{
    // The exchange stands first so that a loss of focus is recorded too. Only a change from away
    // to present goes further.
    if (std::exchange(playback().hasFocus, hasFocus) || !hasFocus)
        return;
    if (playback().state == AdsPlayType::Playing)
        giveUpAfter(secondsAfterReturn);
    else if (playback().state != AdsPlayType::No)
        AdsBack(playback().state);
}

} // namespace liunian
