// The fourteen layers of a composed portrait, and what age does to them.
#pragma once

#include "tables/schema/portraits.h"

#include <array>

namespace liunian {

// The head of a monk. Its hair layer is only the shadow of the stubble.
inline const QString shavenHead = QStringLiteral("putimen");
// That head, or another monk's under what he wears on it, whose group's name ends in 僧.
inline bool isShavenHead(const QString& head)
{
    return head == shavenHead || head.endsWith(QStringLiteral("僧_头部"));
}

// Each from 0 to 255: the grey that white hair is darkened to, how much of the wrinkles shows, the grey of stubble.
int getHairColor(int old);
int getZhouWenColor(int old);
int getHeShangColor(int old);

class PortraitLayers {
public:
    // Fills the layers that a part of this type covers; no part empties them.
    void show(TouXiangPartType type, const Row<M_OstrelTouXiangBuWei>& part, bool preferWhite);

    // The picture path of someone of that age. A layer that ends in "~RRGGBBAA" is multiplied by that colour.
    QString path(int old) const;
    // What one layer draws at that age, as `path` writes it; empty when it draws nothing.
    QString layer(TouXiangWeiZhi slot, int old) const;

private:
    void appendLayer(QString& pictures, size_t position, int old) const;

    struct Layer {
        QString file;
        bool isWhite = false;
    };

    std::array<Layer, static_cast<size_t>(TouXiangWeiZhi::待定)> m_layers;
    bool m_isShaven = false;
};

} // namespace liunian
