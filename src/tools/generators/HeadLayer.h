// The old portrait composer: one character's portrait in eight layers, each picked from a fixed list of sprites by
// the character's sex, fame, kind, name, sect and rank, and then stepped through by hand. It writes nothing.
#pragma once

#include "tables/schema/characters.h"
#include "tables/schema/names.h"

#include <array>

namespace liunian {

class HeadLayer {
public:
    // From the back of the head to the front; the face lies between the back hair and the clothes.
    enum Part { houfa, yifu, meimao, huzi, lianshi, qianfa, maozi };
    static constexpr int partCount = 7;

    struct Tint {
        int r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Tint&) const = default;
    };
    struct Shown {
        QString sprite; // Below "Texture/touxiang/".
        QString label;  // The list entry, which the monk's own sprites do not change.
        Tint tint;
    };

    static constexpr const char* folder = "Texture/touxiang/";
    static constexpr const char* monk = "Seng";

    // The sprite entries of a layer for one sex.
    static const QStringList& entries(Part part, Sex sex);

    // Composes the first character whose portrait is the monk's; nothing happens without one.
    void randomChar();
    // Steps a layer by `by` entries, round the ends.
    void change(Part part, int by);
    void changeHoufa(int by) { change(houfa, by); }
    void changeYifu(int by) { change(yifu, by); }
    void changeMeimao(int by) { change(meimao, by); }
    void changeHuzi(int by) { change(huzi, by); }
    void changeLianshi(int by) { change(lianshi, by); }
    void changeQianfa(int by) { change(qianfa, by); }
    void changeMaozi(int by) { change(maozi, by); }
    // Greys the hair: 0 to 4 choose 50, 100, 150, 200 or 255; the monk's head stays white.
    void changeColor(int level);
    void save() {}

    const Row<M_Npc>& character() const { return m_npc; }
    const Shown& shown(Part part) const { return m_layers[part]; }
    QString face() const { return m_face; }

private:
    void show(Part part, int index);
    void showEntry(Part part, const QString& entry);
    void dress(const M_Npc& npc);
    void tintHair(Tint tint);

    Row<M_Npc> m_npc;
    QString m_face;
    std::array<Shown, partCount> m_layers;
};

} // namespace liunian
