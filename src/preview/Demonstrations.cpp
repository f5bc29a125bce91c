#include "Demonstrations.h"

#include "app/Constants.h"
#include "gen/ReplaceAll.h"

#include <QList>

namespace {

const QList<Demonstration> &table()
{
    static const QList<Demonstration> rows{
        {QStringLiteral("全屏轮播（带缩略图/箭头）#poster"), QStringLiteral("02.asp"), true},
        {QStringLiteral("全屏海报轮播（方格导航）"), QStringLiteral("03.asp"), true},
        {QStringLiteral("全屏海报（单张换图）#1"), QStringLiteral("04.asp"), true},
        {QStringLiteral("图片轮播（底部缩略图）"), QStringLiteral("08.asp"), true},
        {QStringLiteral("图片轮播（带缩略图）"), QStringLiteral("09.asp"), true},
        {QStringLiteral("全屏海报（单张换图）#2"), QStringLiteral("11.asp"), true},
        {QStringLiteral("3图/9图/正反/变色/换图特效"), QStringLiteral("21.asp"), true},
        {QStringLiteral("百页渐变显现效果"), QStringLiteral("22.asp"), true},
        {QStringLiteral("自定义无限扩大特效"), QStringLiteral("23.asp"), true},
        {QStringLiteral("八图立体感轮播"), QStringLiteral("24.asp"), true},
        {QStringLiteral("三格单排换图效果"), QStringLiteral("25.asp"), true},
        {QStringLiteral("6图不规则鼠标移至换图"), QStringLiteral("26.asp"), true},
        {QStringLiteral("图片轮播（圆点导航）"), QStringLiteral("27.asp"), true},
        {QStringLiteral("图片轮播（方点导航）"), QStringLiteral("28.asp"), true},
        {QStringLiteral("滚动条制作"), QStringLiteral("29.asp"), false},
        {QStringLiteral("950客服条制作"), QStringLiteral("30.asp"), true},
        {QStringLiteral("商品展示轮播（8款热销）"), QStringLiteral("31.asp"), true},
        {QStringLiteral("商品展示轮播（分页格子）"), QStringLiteral("32.asp"), true},
        {QStringLiteral("商品展示轮播（左右窗口）"), QStringLiteral("33.asp"), true},
        {QStringLiteral("商品展示轮播（五组对比）"), QStringLiteral("34.asp"), true},
        {QStringLiteral("商品展示轮播（右9格子）"), QStringLiteral("35.asp"), true},
        {QStringLiteral("商品展示轮播（三面样式）"), QStringLiteral("36.asp"), true},
        {QStringLiteral("950手风琴轮播特效"), QStringLiteral("37.asp"), true},
        {QStringLiteral("图片轮播（方向箭头）"), QStringLiteral("38.asp"), true},
        {QStringLiteral("190手风琴轮播代码生成"), QStringLiteral("39.asp"), true},
        {QStringLiteral("12小图带轮播大图显示"), QStringLiteral("41.asp"), true},
        {QStringLiteral("商品展示轮播（活动促销）"), QStringLiteral("42.asp"), true},
        {QStringLiteral("仿LED显示屏滚动公告特效"), QStringLiteral("43.asp"), true},
        {QStringLiteral("鼠标滑动变色6图"), QStringLiteral("44.asp"), true},
        {QStringLiteral("两行8图放大镜特效"), QStringLiteral("45.asp"), true},
        {QStringLiteral("4图商品自动切换轮播"), QStringLiteral("46.asp"), true},
        {QStringLiteral("图片轮播（底部文字标题）"), QStringLiteral("47.asp"), true},
        {QStringLiteral("20小图轮播大图左侧展示"), QStringLiteral("48.asp"), true},
        {QStringLiteral("三/四格格子模板（静态）"), QStringLiteral("49.asp"), true},
        {QStringLiteral("多图背景纵向切换"), QStringLiteral("50.asp"), false},
        {QStringLiteral("950客服条制作（美女头像）"), QStringLiteral("310.asp"), true},
        {QStringLiteral("宝贝排行榜（可修改）"), QStringLiteral("311.asp"), true},
    };
    return rows;
}

} // namespace

const Demonstration *demonstrationFor(const QString &window)
{
    for (const Demonstration &row : table())
        if (row.window == window)
            return &row;
    return nullptr;
}

QString demonstrationPath(const Demonstration &demonstration)
{
    return QStringLiteral("/xiaoguoyanshi/") + demonstration.file;
}

QString swapShopAddress(const QString &code, const Demonstration &demonstration, const QString &contact,
                        const QString &shopAddress)
{
    if (!demonstration.swapsAddress || contact == constants::kMakerContact)
        return code;
    return replaceAll(code, constants::kMakerShop, shopAddress);
}
