// The newspaper front pages of the month's news: the chiefs' deaths, the
// disasters, the guerrillas' damage and the war.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace assets {

struct FrontPage {
  QString file;  // under images/, e.g. "newsa1.bmp"
  QImage image;  // 440 x 495; the bottom strip stays clear for the window's button
};

std::vector<FrontPage> MakeNewspapers();

}  // namespace assets
