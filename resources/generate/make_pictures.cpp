// Build-time tool: draws the program's pictures.
//
//   make_pictures <output folder>
//
// The ".bmp" pictures are written as BMP files, the ".pict" ones as PNG files; the
// program decodes pictures by their content, whatever the file name says.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* const kFamily = "DejaVu Sans";

QImage NewImage(int w, int h, QColor fill = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont Font(double pixelSize, bool bold) {
    QFont f(kFamily);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A five-pointed star centred at c, first point straight up.
QPainterPath Star(QPointF c, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Draws a text centred on c, filled with `color`.
void CenteredText(QPainter& p, const QString& text, QPointF c, const QFont& font, QColor color) {
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double baseline = c.y() + (fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(c.x() - w / 2, baseline), font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// The four operation signs as a small colourful motif in a rounded square.
void OperationTiles(QPainter& p, QRectF box) {
    const QColor colors[] = {QColor(0xE8, 0x4A, 0x3C), QColor(0x2F, 0x80, 0xED),
                             QColor(0x27, 0xAE, 0x60), QColor(0xF2, 0x9E, 0x1F)};
    const QString signs[] = {"+", QString(QChar(0x2212)), QString(QChar(0x00D7)),
                             QString(QChar(0x00F7))};
    const double gap = box.width() * 0.06;
    const double tile = (box.width() - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF r(box.left() + (i % 2) * (tile + gap), box.top() + (i / 2) * (tile + gap),
                       tile, tile);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        p.drawRoundedRect(r, tile * 0.22, tile * 0.22);
        CenteredText(p, signs[i], r.center(), Font(tile * 0.8, true), Qt::white);
    }
}

QImage Logo() {
    QImage img = NewImage(440, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    OperationTiles(p, QRectF(18, 16, 74, 74));

    const QString name = "Quorvane";
    QFont font = Font(64, true);
    // Shrink the type until the name fits beside the motif.
    while (QFontMetricsF(font).horizontalAdvance(name) > 320 && font.pixelSize() > 20)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF fm(font);
    const double x = 108;
    const double baseline = 53 + (fm.ascent() - fm.descent()) / 2;
    QPainterPath text;
    text.addText(QPointF(x, baseline), font, name);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0x40, 45));  // soft shadow
    p.drawPath(text.translated(3, 3));
    QLinearGradient fill(0, baseline - fm.ascent(), 0, baseline);
    fill.setColorAt(0, QColor(0x3A, 0x5B, 0xD9));
    fill.setColorAt(1, QColor(0x1B, 0x26, 0x7A));
    p.setBrush(fill);
    p.drawPath(text);
    // A small gold star above the end of the name.
    const double end = x + fm.horizontalAdvance(name);
    p.setBrush(QColor(0xF5, 0xB8, 0x1C));
    p.drawPath(Star(QPointF(std::min(end + 10, 425.0), 22), 11, 4.6));
    return img;
}

QImage AwardStar() {
    QImage img = NewImage(250, 250);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(125, 112);

    // Ribbon tails behind the star.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath tail;
        tail.moveTo(c.x() + side * 22, c.y() + 40);
        tail.lineTo(c.x() + side * 62, c.y() + 128);
        tail.lineTo(c.x() + side * 44, c.y() + 120);
        tail.lineTo(c.x() + side * 36, c.y() + 137);
        tail.lineTo(c.x() + side * 2, c.y() + 50);
        tail.closeSubpath();
        p.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 2));
        p.setBrush(side < 0 ? QColor(0xD6, 0x3A, 0x3A) : QColor(0x2F, 0x6F, 0xD6));
        p.drawPath(tail);
    }

    // Rays behind the star.
    p.setPen(QPen(QColor(0xF7, 0xD8, 0x6B), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 20; ++i) {
        const double a = i * kPi / 10 + kPi / 20;
        p.drawLine(QPointF(c.x() + 84 * std::cos(a), c.y() + 84 * std::sin(a)),
                   QPointF(c.x() + 104 * std::cos(a), c.y() + 104 * std::sin(a)));
    }

    // The star: gold with a lighter centre and a darker rim.
    const QPainterPath star = Star(c, 96, 40);
    QRadialGradient gold(c.x() - 15, c.y() - 20, 110);
    gold.setColorAt(0, QColor(0xFF, 0xF1, 0x9C));
    gold.setColorAt(0.55, QColor(0xFA, 0xC8, 0x2D));
    gold.setColorAt(1, QColor(0xE0, 0x96, 0x10));
    p.setPen(QPen(QColor(0xB3, 0x6B, 0x00), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(Star(c, 58, 24));

    // Banner across the lower part of the star.
    const QRectF banner(28, 150, 194, 42);
    p.setPen(QPen(QColor(0x1B, 0x26, 0x7A), 2));
    p.setBrush(QColor(0x3A, 0x5B, 0xD9));
    p.drawRoundedRect(banner, 8, 8);
    CenteredText(p, "Perfect Score!", banner.center(), Font(23, true), Qt::white);
    return img;
}

// A vertical border strip: a band of colour with a repeating motif. The motif's
// period divides the height, so strips stacked on each other continue it.
QImage Border(int w, int h, int period, bool innerEdgeRight, bool stars) {
    QImage img = NewImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, w, 0);
    const QColor dark(0x2A, 0x45, 0xB8), light(0x4E, 0x74, 0xE6);
    band.setColorAt(0, innerEdgeRight ? dark : light);
    band.setColorAt(1, innerEdgeRight ? light : dark);
    p.fillRect(img.rect(), band);
    // A thin light line along the edge that faces the window's content.
    const double edge = innerEdgeRight ? w - 3.5 : 3.5;
    p.setPen(QPen(QColor(0xB8, 0xCA, 0xF9), 2));
    p.drawLine(QPointF(edge, 0), QPointF(edge, h));

    const double cx = innerEdgeRight ? (w - 5) / 2.0 + 2 : (w + 5) / 2.0 - 2;
    const QColor signColors[] = {QColor(0xFF, 0xD6, 0x4A), QColor(0xFF, 0xFF, 0xFF)};
    const QString signs[] = {"+", QString(QChar(0x2212)), QString(QChar(0x00D7)),
                             QString(QChar(0x00F7))};
    for (int i = 0; i * period < h; ++i) {
        const QPointF c(cx, i * period + period / 2.0);
        if (stars) {
            p.setPen(Qt::NoPen);
            p.setBrush(signColors[i % 2]);
            p.drawPath(Star(c, 9, 3.8));
        } else {
            CenteredText(p, signs[i % 4], c, Font(20, true), signColors[i % 2]);
        }
    }
    return img;
}

// A backdrop whose colour changes only from top to bottom, so that two canvases
// showing it side by side join without a seam.
QImage Gradient(int w, int h, QColor top, QColor bottom) {
    QImage img = NewImage(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    // Faint light bands give the surface a gentle sheen.
    for (int y = 18; y < h; y += 36)
        p.fillRect(QRectF(0, y, w, 12), QColor(255, 255, 255, 16));
    return img;
}

QImage ResultsBackdrop() {
    const int w = 503, h = 397;
    QImage img = NewImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xF4, 0xF7, 0xFF));
    g.setColorAt(1, QColor(0xE6, 0xEC, 0xFB));
    p.fillRect(img.rect(), g);
    // A faint scatter of operation signs, far too pale to compete with text.
    const QString signs[] = {"+", QString(QChar(0x2212)), QString(QChar(0x00D7)),
                             QString(QChar(0x00F7))};
    const QFont font = Font(22, true);
    int n = 0;
    for (int row = 0; row * 44 < h + 44; ++row) {
        for (int col = 0; col * 52 < w + 52; ++col, ++n) {
            const double x = col * 52 + (row % 2 ? 26 : 0);
            const double y = row * 44 + 18;
            CenteredText(p, signs[(n + row) % 4], QPointF(x, y), font,
                         QColor(0x5B, 0x7B, 0xD8, 28));
        }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    struct Item {
        const char* name;
        const char* format;
        std::function<QImage()> draw;
    };
    const std::vector<Item> pictures = {
        {"quorvaneLogo.bmp", "BMP", Logo},
        {"pAwardStarPrint.bmp", "BMP", AwardStar},
        {"leftBorder.pict", "PNG", [] { return Border(35, 348, 58, true, true); }},
        {"rightBorder.pict", "PNG", [] { return Border(37, 376, 47, false, false); }},
        {"resultsBak.pict", "PNG", ResultsBackdrop},
        {"blueGradient.pict", "PNG",
         [] { return Gradient(280, 490, QColor(0xE4, 0xEE, 0xFF), QColor(0xAF, 0xC8, 0xF5)); }},
        {"yellowGradient.pict", "PNG",
         [] { return Gradient(280, 490, QColor(0xFF, 0xFA, 0xE0), QColor(0xF8, 0xE2, 0x8E)); }},
        {"greenGradient.pict", "PNG",
         [] { return Gradient(280, 490, QColor(0xE8, 0xF8, 0xE4), QColor(0xB2, 0xE0, 0xA8)); }},
    };
    for (const Item& item : pictures) {
        const QString path = dir + "/" + item.name;
        if (!item.draw().save(path, item.format)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
