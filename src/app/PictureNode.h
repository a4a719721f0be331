// Shows an image made at exactly the size at which the window shows it. The software renderer would draw it through
// Qt's scaled path, pixel by pixel, whenever the canvas is scaled: this node copies it straight to the window then, and
// elsewhere draws it as an image node would. Nodes that show the same image share one texture.
#pragma once

#include <QImage>
#include <QSGNode>
#include <memory>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;

namespace liunian {

class SoftwarePicture;

class PictureNode : public QSGNode {
public:
    PictureNode(const QImage& image, QQuickWindow& window);
    ~PictureNode() override;

    void setRect(const QRectF& rect);

private:
    // Kept for as long as the child shows it.
    std::shared_ptr<QSGTexture> m_texture;
    std::unique_ptr<QSGImageNode> m_picture;
    std::unique_ptr<SoftwarePicture> m_software;
};

} // namespace liunian
