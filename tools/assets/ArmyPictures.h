// The army screen's pictures: the map of the country and its neighbours,
// and the small American flag that marks a base.
#pragma once

#include <QImage>

namespace assets {

QImage MakeArmyMap();       // 352 x 337
QImage MakeAmericanFlag();  // 32 x 17

}  // namespace assets
