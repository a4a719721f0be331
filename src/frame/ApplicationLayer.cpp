/*
 * Holds the single layer in a service and passes named calls to it, so a caller handles neither
 * the layer nor its status.
 */
#include "frame/ApplicationLayer.h"

#include "engine/log.h"
#include "engine/service.h"

namespace liunian {
namespace {

struct Bridge {
    std::unique_ptr<ApplicationLayer> layer;
};

} // namespace

void setApplicationLayer(std::unique_ptr<ApplicationLayer> layer)
{
    service<Bridge>().layer = std::move(layer);
}

void CallJavaFunc(const QString& method, const QStringList& arguments)
{
    ApplicationLayer* layer = service<Bridge>().layer.get();
    // Without a layer the call is dropped, and nothing is logged.
    if (!layer)
        return;
    if (const Status status = layer->call(method, arguments); !status)
        logInfo("callSdk error:" + status.message());
}

} // namespace liunian
