#include "WindowId.h"

#include <QHash>

namespace {

struct Row
{
    WindowId id;
    QString title;
    QString distinction; // where the title is shared
};

const QList<Row> &rows()
{
    using W = WindowId;
    static const QList<Row> table{
        {W::TwinCarousel, QStringLiteral("全屏轮播（带缩略图/箭头）"), QStringLiteral("twin")},
        {W::PosterCarousel, QStringLiteral("全屏轮播（带缩略图/箭头）"), QStringLiteral("poster")},
        {W::PosterGrid, QStringLiteral("全屏海报轮播（方格导航）")},
        {W::HoverPoster, QStringLiteral("全屏海报（单张换图）"), QStringLiteral("1")},
        {W::SinglePoster, QStringLiteral("全屏海报（单张换图）"), QStringLiteral("2")},
        {W::FloatingBackground, QStringLiteral("全屏背景（悬浮固屏）")},
        {W::VerticalBackgrounds, QStringLiteral("多图背景纵向切换")},
        {W::SeamlessContent, QStringLiteral("自定义内容区无缝对接")},
        {W::SquareDots, QStringLiteral("图片轮播（方点导航）")},
        {W::RoundDots, QStringLiteral("图片轮播（圆点导航）")},
        {W::ArrowCarousel, QStringLiteral("图片轮播（方向箭头）")},
        {W::BottomThumbnails, QStringLiteral("图片轮播（底部缩略图）")},
        {W::SideThumbnails, QStringLiteral("图片轮播（带缩略图）")},
        {W::CaptionCarousel, QStringLiteral("图片轮播（底部文字标题）")},
        {W::TwentyThumbnails, QStringLiteral("20小图轮播大图左侧展示")},
        {W::TwelveThumbnails, QStringLiteral("12小图带轮播大图显示")},
        {W::Accordion950, QStringLiteral("950手风琴轮播特效")},
        {W::Accordion190, QStringLiteral("190手风琴轮播代码生成")},
        {W::HotSellers, QStringLiteral("商品展示轮播（8款热销）")},
        {W::GridPages, QStringLiteral("商品展示轮播（分页格子）")},
        {W::LeftRightWindow, QStringLiteral("商品展示轮播（左右窗口）")},
        {W::FiveGroups, QStringLiteral("商品展示轮播（五组对比）")},
        {W::RightNineGrid, QStringLiteral("商品展示轮播（右9格子）")},
        {W::ThreeFaces, QStringLiteral("商品展示轮播（三面样式）")},
        {W::Promotion, QStringLiteral("商品展示轮播（活动促销）")},
        {W::FourPictureSwitch, QStringLiteral("4图商品自动切换轮播")},
        {W::Ranking, QStringLiteral("宝贝排行榜（可修改）")},
        {W::StaticGrids, QStringLiteral("三/四格格子模板（静态）")},
        {W::CustomNavigation, QStringLiteral("自定义导航+店招制作")},
        {W::DropDownNavigation, QStringLiteral("导航+下拉菜单变色特效")},
        {W::ServiceBar, QStringLiteral("950客服条制作")},
        {W::ServiceBarPortraits, QStringLiteral("950客服条制作（美女头像）")},
        {W::MessengerService, QStringLiteral("旺旺在线客服代码生成")},
        {W::PictureSwaps, QStringLiteral("3图/9图/正反/变色/换图特效")},
        {W::ThreeCellSwap, QStringLiteral("三格单排换图效果")},
        {W::IrregularSix, QStringLiteral("6图不规则鼠标移至换图")},
        {W::Blinds, QStringLiteral("百页渐变显现效果")},
        {W::Enlarge, QStringLiteral("自定义无限扩大特效")},
        {W::EightPicture3D, QStringLiteral("八图立体感轮播")},
        {W::HoverColourSix, QStringLiteral("鼠标滑动变色6图")},
        {W::Magnifier, QStringLiteral("两行8图放大镜特效")},
        {W::ScrollingText, QStringLiteral("滚动条制作")},
        {W::LedNotice, QStringLiteral("仿LED显示屏滚动公告特效")},
        {W::AgentJoin, QStringLiteral("加盟代理")},
        {W::ParcelTracking, QStringLiteral("快递查询")},
        {W::GiftDownloads, QStringLiteral("赠品下载")},
    };
    return table;
}

const Row &row(WindowId id)
{
    // The table lists the identities in declaration order.
    const Row &r = rows().at(int(id));
    Q_ASSERT(r.id == id);
    return r;
}

} // namespace

QString designTitle(WindowId id) { return row(id).title; }

QString describe(WindowId id)
{
    const Row &r = row(id);
    return r.distinction.isEmpty() ? r.title : r.title + QStringLiteral(" #") + r.distinction;
}

const QList<WindowId> &allWindowIds()
{
    static const QList<WindowId> ids = [] {
        QList<WindowId> list;
        for (const Row &r : rows())
            list.append(r.id);
        return list;
    }();
    return ids;
}

QString windowKey(WindowId id)
{
    switch (id) {
    case WindowId::TwinCarousel: return QStringLiteral("TwinCarousel");
    case WindowId::PosterCarousel: return QStringLiteral("PosterCarousel");
    case WindowId::PosterGrid: return QStringLiteral("PosterGrid");
    case WindowId::HoverPoster: return QStringLiteral("HoverPoster");
    case WindowId::SinglePoster: return QStringLiteral("SinglePoster");
    case WindowId::FloatingBackground: return QStringLiteral("FloatingBackground");
    case WindowId::VerticalBackgrounds: return QStringLiteral("VerticalBackgrounds");
    case WindowId::SeamlessContent: return QStringLiteral("SeamlessContent");
    case WindowId::SquareDots: return QStringLiteral("SquareDots");
    case WindowId::RoundDots: return QStringLiteral("RoundDots");
    case WindowId::ArrowCarousel: return QStringLiteral("ArrowCarousel");
    case WindowId::BottomThumbnails: return QStringLiteral("BottomThumbnails");
    case WindowId::SideThumbnails: return QStringLiteral("SideThumbnails");
    case WindowId::CaptionCarousel: return QStringLiteral("CaptionCarousel");
    case WindowId::TwentyThumbnails: return QStringLiteral("TwentyThumbnails");
    case WindowId::TwelveThumbnails: return QStringLiteral("TwelveThumbnails");
    case WindowId::Accordion950: return QStringLiteral("Accordion950");
    case WindowId::Accordion190: return QStringLiteral("Accordion190");
    case WindowId::HotSellers: return QStringLiteral("HotSellers");
    case WindowId::GridPages: return QStringLiteral("GridPages");
    case WindowId::LeftRightWindow: return QStringLiteral("LeftRightWindow");
    case WindowId::FiveGroups: return QStringLiteral("FiveGroups");
    case WindowId::RightNineGrid: return QStringLiteral("RightNineGrid");
    case WindowId::ThreeFaces: return QStringLiteral("ThreeFaces");
    case WindowId::Promotion: return QStringLiteral("Promotion");
    case WindowId::FourPictureSwitch: return QStringLiteral("FourPictureSwitch");
    case WindowId::Ranking: return QStringLiteral("Ranking");
    case WindowId::StaticGrids: return QStringLiteral("StaticGrids");
    case WindowId::CustomNavigation: return QStringLiteral("CustomNavigation");
    case WindowId::DropDownNavigation: return QStringLiteral("DropDownNavigation");
    case WindowId::ServiceBar: return QStringLiteral("ServiceBar");
    case WindowId::ServiceBarPortraits: return QStringLiteral("ServiceBarPortraits");
    case WindowId::MessengerService: return QStringLiteral("MessengerService");
    case WindowId::PictureSwaps: return QStringLiteral("PictureSwaps");
    case WindowId::ThreeCellSwap: return QStringLiteral("ThreeCellSwap");
    case WindowId::IrregularSix: return QStringLiteral("IrregularSix");
    case WindowId::Blinds: return QStringLiteral("Blinds");
    case WindowId::Enlarge: return QStringLiteral("Enlarge");
    case WindowId::EightPicture3D: return QStringLiteral("EightPicture3D");
    case WindowId::HoverColourSix: return QStringLiteral("HoverColourSix");
    case WindowId::Magnifier: return QStringLiteral("Magnifier");
    case WindowId::ScrollingText: return QStringLiteral("ScrollingText");
    case WindowId::LedNotice: return QStringLiteral("LedNotice");
    case WindowId::AgentJoin: return QStringLiteral("AgentJoin");
    case WindowId::ParcelTracking: return QStringLiteral("ParcelTracking");
    case WindowId::GiftDownloads: return QStringLiteral("GiftDownloads");
    }
    return {};
}

bool windowFromKey(const QString &key, WindowId *id)
{
    for (WindowId candidate : allWindowIds()) {
        if (windowKey(candidate) == key) {
            *id = candidate;
            return true;
        }
    }
    return false;
}
