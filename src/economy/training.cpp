/*
 * Spends one action point either on raising an attribute or on cultivating for experience. Both
 * ways test their limits first, so a refused call leaves the hero as they were. They then apply
 * the gain and finish in one shared helper, which takes the point, saves and announces the change.
 */
#include "economy/training.h"

#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/notice.h"
#include "frame/sound.h"
#include "life/EXP.h"
#include "life/GongLi.h"
#include "life/attributes.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// Cultivating pays so many times the experience of any other activity.
constexpr float ordinaryPlaceFactor = 1.5f;
constexpr float favouredPlaceLeast = 1.6f;
constexpr float favouredPlaceMost = 2.4f;

struct Gain {
    int least;
    int most;
};

// By the hundreds of the attribute's value.
constexpr std::array<Gain, 6> gains{{{25, 35}, {21, 29}, {16, 24}, {7, 13}, {3, 7}, {1, 1}}};

bool checkActionPoint()
{
    if (hero()->f_xingdongli >= 1)
        return true;
    GameResult::Post("行动力不足", ResultType::BAD);
    return false;
}

void spendActionPointAndSave()
{
    // The point goes before the save, so that the gain already applied and its cost land in the
    // same save.
    hero()->f_xingdongli -= 1;
    DB::Save();
    HeroChanged();
}

} // namespace

int attributeCap(ShuXingType attribute)
{
    return attributeCeiling + ceilingShiftOf(*hero(), attribute);
}

int getShuXingUp(int value)
{
    // A value of 250 gives index 2 and so the range 16 to 24. The clamp keeps 500 and above on the
    // last entry, a gain of 1, and a negative value on the first.
    const Gain gain = gains[std::clamp(value / 100, 0, int(gains.size()) - 1)];
    return randomInt(gain.least, gain.most + 1);
}

void ConfirmLianGong(ShuXingType attribute)
{
    int& value = attributeOf(*hero(), attribute);
    const int room = attributeCap(attribute) - value;
    // The cap is tested first, so a full attribute returns silently instead of posting the notice
    // about missing action points.
    if (room <= 0 || !checkActionPoint())
        return;

    // The roll is cut to the room left: at 495 under a cap of 500, a roll of 7 adds 5. The range
    // comes from the value before the gain.
    const int gain = std::min(getShuXingUp(value), room);
    value += gain;
    Play(SE::LianGong);
    GameResult::Post(QString("%1 +%2").arg(enumName(attribute)).arg(gain), ResultType::GOOD);
    EXP::GetEXP(hero());
    GongLi::Count(hero());
    spendActionPointAndSave();
}

QString GetJuZi(XiuXingArea place)
{
    switch (place) {
    case XiuXingArea::悬崖: return "连峰去天不盈尺，枯松倒挂倚绝壁。";
    case XiuXingArea::瀑布: return "今古长如白练飞，一条界破青山色。";
    case XiuXingArea::幽谷: return "静虚空阔深盘旋，松挂薜萝笼紫烟。";
    case XiuXingArea::寒潭: return "月明潭色澄空性，夜静猿声证道心。";
    }
    return {};
}

void XiuLian(XiuXingArea place)
{
    if (!checkActionPoint())
        return;
    if (hero()->f_xiuxingqty <= 0) {
        GameResult::Post("今年的修行次数已用完", ResultType::BAD);
        return;
    }

    const bool isFavoured = place == hero()->f_xiuxingarea;
    Play(isFavoured ? SE::OK2 : SE::OK1);
    GameResult::Begin();
    EXP::GetEXP(hero(), isFavoured ? randomFloat(favouredPlaceLeast, favouredPlaceMost) : ordinaryPlaceFactor);
    hero()->f_xiuxingqty -= 1;
    spendActionPointAndSave();
}

} // namespace liunian
