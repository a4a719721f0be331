// Makes the portrait tables from the image folders: one folder for each sex, and in it one for each group of images
// that belong together (a type of person, or a sect).
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

QString portraitImageFolder();

// Appends an image row for every file below the folder.
void CreatePart(const QString& folder);
// Appends the parts that the images of each group make up.
void CreateBuWei();
// Appends a head of that name. It may lack a braid or an ornament.
Row<M_OstrelTouXiangBuWei> addHead(const QString& name, const Row<M_OstrelTouXiangBuWei>& hair,
                                   const Row<M_OstrelTouXiangBuWei>& braid, const Row<M_OstrelTouXiangBuWei>& ornament);
// The names of the hero's parts that more than one part bears.
QStringList duplicateHeroParts();

// "男_书生_眼睛"
QString partName(Sex sex, const QString& group, const QString& kind);
// "衣服低级", "衣服中级" or "衣服高级"
QString robeKind(int tier);

// The whole catalogue: images, parts, each group's own head, and what character creation offers.
void buildPortraitCatalogue();

} // namespace liunian
