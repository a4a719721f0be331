// The reward tiles: a board of covered tiles and a few picks. Each pick uncovers the next prize of a shuffled list,
// an item that goes to the hero at once or nothing. It cannot be lost.
#include "encounters/minigames/LittleGame.h"

#include "engine/random.h"
#include "frame/GameResult.h"
#include "frame/sound.h"
#include "life/bag_items.h"
#include "life/goals.h"
#include "life/rarity_colours.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// The order of prizes is settled in init(), before the first pick. Which tile the player presses
// decides only where the next entry is shown, never what it is.
class RewardTiles : public LittleGame {
public:
    // More than the most picks any caller gives.
    static constexpr int tileCount = 12;

    // Of more prizes than picks, only the first `times` are used; missing ones are filled up with
    // null rows, which are the blanks. With 5 picks and 3 prizes the list holds 3 prizes and 2
    // blanks.
    void init(int times, const Rows<M_XingNang>& prizes, const QList<int>& blanks)
    {
        m_times = times;
        Rows<M_XingNang> list;
        for (int i = 0; i < times; ++i)
            list.push_back(i < int(prizes.size()) ? prizes[i] : Row<M_XingNang>());
        // The last entry stays last: a board with fewer prizes than picks keeps a blank for the final pick.
        while (!list.empty()) {
            // The upper bound is excluded, so the last entry is not drawn while others remain: of
            // three entries index 0 or 1 is taken, of two only index 0. A single entry is taken
            // without a draw.
            const int at = list.size() == 1 ? 0 : randomInt(0, int(list.size()) - 1);
            m_prizes.push_back(list[at]);
            list.erase(list.begin() + at);
        }
        // These tiles lie open from the start and cost no pick; numbers off the board are ignored.
        // At least `times` tiles have to stay covered, since only a pick lowers m_times and
        // press() leaves only when it is zero.
        for (int blank : blanks) {
            if (blank >= 0 && blank < tileCount)
                m_tiles[blank] = {true, {}, {}, -1};
        }
    }

    // Without a hint the window takes presses from the beginning, and its startGame() does nothing
    // for this game.
    bool hasHint() const override { return false; }

    QVariantMap describe() const override
    {
        QVariantList tiles;
        for (const Tile& tile : m_tiles)
            tiles.append(
                QVariantMap{{"isOpen", tile.isOpen}, {"name", tile.name}, {"icon", tile.icon}, {"grade", tile.grade}});
        return {{"tiles", tiles},
                {"times", QString("剩余次数：<size=81><color=#%1>%2</color></size>次")
                              .arg(m_times == 0 ? "A0373A" : "578454")
                              .arg(m_times)},
                {"isDone", m_times == 0},
                {"hint", m_times == 0 ? "（点击任意位置离开）" : "翻开一块，看看藏着什么。"}};
    }

    void press(int index) override
    {
        if (index == -1) {
            if (m_times == 0)
                leave();
            return;
        }
        // The check on m_times also protects the lookup below, which at zero would read one past
        // the end of m_prizes. The range of the index is checked before the tile is read.
        if (m_times <= 0 || index < 0 || index >= tileCount || m_tiles[index].isOpen)
            return;
        // Size minus picks left is the number of picks already made. Of 4 entries the first pick
        // reads 4 - 4 = 0 and the last 4 - 1 = 3, so m_times may be lowered only afterwards.
        const Row<M_XingNang> prize = m_prizes[m_prizes.size() - m_times];
        Tile& tile = m_tiles[index];
        tile.isOpen = true;
        if (prize)
            pay(prize, tile);
        --m_times;
        show();
    }

private:
    struct Tile {
        bool isOpen = false;
        QString name;
        QString icon;
        int grade = -1;
    };

    // The tile copies name and grade first, because a prize that is not gear has its row deleted
    // at the end. Gear keeps its row, which is made over to the hero.
    void pay(const Row<M_XingNang>& prize, Tile& tile)
    {
        const Row<M_GItem> item = M_GItem::GetEntity(prize->f_daojuname);
        tile.name = "<color=" + getRareTextColor(prize->f_rare) + ">" + prize->f_showname + "</color>";
        tile.icon = item ? "Texture/item/" + item->f_png : QString();
        tile.grade = int(prize->f_rare);
        Play(item && item->f_rare >= ItemRare::四阶 ? SE::OK2 : SE::OK1);
        GameResult::Begin();
        GameResult::Append("得到了「" + prize->f_showname + "」", ResultType::GOOD);
        if (isZhuangBei(prize->f_type)) {
            prize->f_juesename = "ZhuJue";
            prize->f_isnew = true;
            prize->f_redpoint = true;
            countObtainedGear(*prize);
        } else {
            if (item)
                AddToXingNang(item, "ZhuJue", prize->f_qty);
            prize.Delete();
        }
    }

    // Picks left. Zero before init(), which is why the board is shown only after it: describe()
    // would report it as done.
    int m_times = 0;
    Rows<M_XingNang> m_prizes;
    std::array<Tile, tileCount> m_tiles{};
};

const LittleGameKind<RewardTiles> kind(LittleGameType::RewardTiles);

} // namespace

void LittleGames::openRewardTiles(int times, const Rows<M_XingNang>& prizes, const QList<int>& blanks,
                                  const ScenesParam::BattleInfo& battleInfo)
{
    if (const std::shared_ptr<LittleGame> game = open(LittleGameType::RewardTiles, battleInfo)) {
        std::static_pointer_cast<RewardTiles>(game)->init(times, prizes, blanks);
        game->show();
    }
}

} // namespace liunian
