#pragma once

#include "platform/SamplePictures.h"

#include <QString>

// Addresses and names the program carries. Service addresses that an agent may change live in
// the branding file; these are the built-in texts.
namespace constants {

inline const QString kStaticHost = QStringLiteral("http://a.tbcdn.cn/");
// The marketplace's one-pixel transparent picture, the src of lazy pictures and hidden arrows.
inline const QString kSpaceball = QStringLiteral("http://a.tbcdn.cn/kissy/1.0.0/build/imglazyload/spaceball.gif");
inline const QString kMarketHome = QStringLiteral("http://www.taobao.com/");

inline const QString kMakerContact = QStringLiteral("栎禾软件");
// The maker's shop address: the default shop address, the design text of link fields and the
// fixed shop address inside the templates' credits. It is the marketplace's home page; an agent
// names a shop of their own in the branding file, and the owner types theirs.
inline const QString kMakerShop = kMarketHome;
inline const QString kPartnerContact = QStringLiteral("岚栖旗舰店");

// Sample pictures: the defaults of the windows' picture fields, addresses on the marketplace's
// image host that the owner replaces with their own. The program ships a picture for each of them
// (tools/sample-banners draws them, SamplePictures.h maps the addresses to the files), so every
// preview shows them, online or off; the generated code keeps the addresses.
inline const QString kSampleImage1 = samplePictures::address(QStringLiteral("sample-banner-01.jpg"), 1);
inline const QString kSampleImage2 = samplePictures::address(QStringLiteral("sample-banner-02.jpg"), 2);
// The sample picture of field n of the families whose two samples alternate (the flagship and its
// poster variant): the first on odd numbers.
inline QString samplePicture(int n) { return n % 2 ? kSampleImage1 : kSampleImage2; }
inline const QString kSampleArrowLeft = samplePictures::address(QStringLiteral("sample-arrow-left.png"), 3);
inline const QString kSampleArrowRight = samplePictures::address(QStringLiteral("sample-arrow-right.png"), 4);
// The arrows as GIF pictures, for the fields that ask for GIF arrows.
inline const QString kSampleArrowLeftGif = samplePictures::address(QStringLiteral("sample-arrow-left.gif"), 3);
inline const QString kSampleArrowRightGif = samplePictures::address(QStringLiteral("sample-arrow-right.gif"), 4);
// An animated LED-board picture, the sample background of the scrolling notice.
inline const QString kSampleLedBoard = samplePictures::address(QStringLiteral("sample-led-board.gif"), 2);

// The series of sample pictures, one per size that picture fields ask for. Each number is a
// picture of its own, so the rows of a carousel show different pictures and its switching shows.
enum class Sample {
    Banner,    // 1920 x 500, full-width banners and posters: sample-banner-NN.jpg (6)
    Slide,     // 950 x 450, pictures of the 950 column's carousels: sample-slide-NN.jpg (8)
    Photo,     // 850 x 460: sample-photo-NN.jpg (8)
    Wide,      // 825 x 350, accordion panels: sample-wide-NN.jpg (5)
    Frame,     // 610 x 432: sample-frame-NN.jpg (8)
    Card,      // 420 x 376: sample-card-NN.jpg (12)
    Portrait,  // 420 x 615, standing pictures: sample-model-NN.jpg (20)
    Item,      // 310 x 310, product squares: sample-item-NN.jpg (20)
    Strip,     // 310 x 130: sample-strip-NN.jpg (6)
    Thumb,     // 120 x 57, carousel thumbnails: sample-thumb-NN.jpg (8)
};
// How many pictures a series has; numbers beyond it start the series again.
int sampleCount(Sample series);
// The address of picture n (from 1) of a series.
QString samplePicture(Sample series, int n);

} // namespace constants
