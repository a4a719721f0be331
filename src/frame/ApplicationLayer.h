// The bridge to the platform's own layer, which shows videos, takes analytics events and opens a store page. The game
// calls its methods by name; it answers through Ads::ReturnInfo and Ads::SubPackageId.
#pragma once

#include "engine/Status.h"

#include <QStringList>
#include <memory>

namespace liunian {

class ApplicationLayer {
public:
    virtual ~ApplicationLayer() = default;
    virtual Status call(const QString& method, const QStringList& arguments) = 0;
};

// What a layer says of a video. Any other text ends a play without its reward.
namespace VideoAnswer {
inline const QString loaded = QStringLiteral("视频加载完成");
inline const QString loadFailed = QStringLiteral("视频广告加载失败");
inline const QString rewarded = QStringLiteral("给用户发放奖励");
} // namespace VideoAnswer

// Replaces the layer. Without one no video ever becomes ready.
void setApplicationLayer(std::unique_ptr<ApplicationLayer> layer);

// A failed call is logged, and the caller goes on as if it had been made.
void CallJavaFunc(const QString& method, const QStringList& arguments = {});

} // namespace liunian
