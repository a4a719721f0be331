// What two people are told apart by at a glance: their faces, leaving aside what they wear.
#pragma once

#include "tables/schema/names.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <map>

namespace liunian {

// A character whom the player meets by name, and who is held to a face of their own: no thing, beast or nameless extra.
bool isNamedPerson(const M_Npc& npc);

// Rows of one shown name are one person when their keys differ only by a number ("萧若兰4", "萧若兰5": one person at
// several ages) or when they wear one face.
bool isOnePerson(const M_Npc& a, const M_Npc& b);

class FaceLikeness {
public:
    // The face's own layers, compared as the portrait draws them at the face's age: a child's features are the child's
    // pictures, a beard shows from eighteen, and the face's shape holds its nose and skin. Hat, robe and weapon are
    // worn, not a face, and the wrinkles come with the grey of the hair.
    static constexpr std::array layerNames{"face", "eyes", "brows", "mouth", "beard", "hair", "hair's grey"};
    using Layers = std::array<QByteArray, layerNames.size()>;

    // The layers of a face that is done with, kept by its key.
    const Layers& layersOf(const M_Face& face);
    // The layers of a face as it stands.
    Layers drawnLayers(const M_Face& face);

    // The names of the layers in which two faces differ.
    static QStringList differences(const Layers& a, const Layers& b);

private:
    QByteArray drawingOf(const QString& picture);

    std::map<QString, Layers> m_faces;
    std::map<QString, QByteArray> m_drawings;
};

} // namespace liunian
