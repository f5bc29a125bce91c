#pragma once

#include <QString>

// Addresses and names the program carries. Service addresses that an agent may change live in
// the branding file; these are the built-in texts.
namespace constants {

inline const QString kStaticHost = QStringLiteral("http://a.tbcdn.cn/");
// The marketplace's one-pixel transparent picture, the src of lazy pictures and hidden arrows.
inline const QString kSpaceball = QStringLiteral("http://a.tbcdn.cn/kissy/1.0.0/build/imglazyload/spaceball.gif");
inline const QString kMarketHome = QStringLiteral("http://www.taobao.com/");

inline const QString kMakerContact = QStringLiteral("栎禾软件");
inline const QString kMakerShop = QStringLiteral("http://lihesoft.taobao.com/");
inline const QString kPartnerContact = QStringLiteral("岚栖旗舰店");

inline const QString kSampleImage1 = QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/sample-banner-01.jpg");
inline const QString kSampleImage2 = QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/sample-banner-02.jpg");
// The sample picture of field n of a family: the two samples alternate, the first on odd numbers.
inline QString samplePicture(int n) { return n % 2 ? kSampleImage1 : kSampleImage2; }
inline const QString kSampleArrowLeft = QStringLiteral("http://img.alicdn.com/imgextra/i3/2850201314/sample-arrow-left.png");
// An animated LED-board picture, the sample background of the scrolling notice.
inline const QString kSampleLedBoard = QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/sample-led-board.gif");
inline const QString kSampleArrowRight = QStringLiteral("http://img.alicdn.com/imgextra/i4/2850201314/sample-arrow-right.png");

// The external page that checks whether a shop has been demoted in search.
inline const QString kDemotionCheck = QStringLiteral("http://www.taobao.com/go/act/jiangquan.php");

} // namespace constants
