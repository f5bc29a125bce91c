#include "Constants.h"

namespace {

struct Series
{
    const char *prefix;
    int count;
};

Series seriesOf(constants::Sample series)
{
    using S = constants::Sample;
    switch (series) {
    case S::Banner: return {"sample-banner-", 6};
    case S::Slide: return {"sample-slide-", 8};
    case S::Photo: return {"sample-photo-", 8};
    case S::Wide: return {"sample-wide-", 5};
    case S::Frame: return {"sample-frame-", 8};
    case S::Card: return {"sample-card-", 12};
    case S::Portrait: return {"sample-model-", 20};
    case S::Item: return {"sample-item-", 20};
    case S::Strip: return {"sample-strip-", 6};
    case S::Thumb: return {"sample-thumb-", 8};
    }
    return {"sample-banner-", 6};
}

} // namespace

int constants::sampleCount(Sample series) { return seriesOf(series).count; }

QString constants::samplePicture(Sample series, int n)
{
    const Series s = seriesOf(series);
    const int number = (qMax(1, n) - 1) % s.count + 1;
    // The host spreads pictures over four folders; the number picks one, as it would.
    return samplePictures::address(QString::fromLatin1(s.prefix) + QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0')),
                                   (number - 1) % 4 + 1);
}
