// Two people as a player tells them apart: by their heads as the portrait draws them, hair, hat and face, at the size
// at which faces are shown side by side. The robe and the weapon on the back are left out, since anyone may wear them.
#pragma once

#include "tables/schema/names.h"

#include <QString>

#include <map>
#include <vector>

namespace liunian {

class DrawnHeads {
public:
    // The side of the square in which a head is drawn, as a portrait is in a list.
    static constexpr int size = 150;
    // Heads that differ by less are taken for one person at a glance.
    static constexpr double leastApart = 0.08;

    // The layers of the head of a face at its age, as a picture path.
    static QString headOf(const M_Face& face);

    // How far apart two heads look: the root mean square of the difference of their pictures, drawn on paper and on
    // ink, each channel from 0 to 1, so 0 for one picture.
    double distance(const M_Face& a, const M_Face& b);
    // The distance of a face that is still being drawn to the nearest of others, or a distance below `floor` once the
    // nearest is known to be nearer than that. The others are kept as drawn, the face is not.
    double nearest(const M_Face& face, const std::vector<const M_Face*>& others, double floor);

private:
    // The picture, and its means over blocks of five by five, whose distance is never more than the picture's: two
    // heads that stand apart in the blocks stand apart.
    struct Drawn {
        std::vector<unsigned char> pixels;
        std::vector<unsigned char> blocks;
    };

    static Drawn draw(const QString& head);
    const Drawn& drawnOf(const QString& head);
    static double distanceOf(const Drawn& one, const Drawn& other);

    std::map<QString, Drawn> m_heads;
};

} // namespace liunian
