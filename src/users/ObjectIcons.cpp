#include "users/ObjectIcons.h"

#include "users/PasswordExpiry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kv::users {

ObjectImage userImage(const QString& usDesativada, const QString& usDataExpirar, const QDate& today)
{
    if (usDesativada == QLatin1String("S") || passwordExpired(usDataExpirar, today))
        return ImageInactiveUser;
    return ImageActiveUser;
}

namespace {

constexpr int kSize = 19;

// A head and shoulders at (x, y), drawn in a 16-unit cell scaled by `scale`.
void drawPerson(QPainter& p, const QColor& colour, qreal x, qreal y, qreal scale)
{
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(colour);
    p.drawEllipse(QRectF(x + 4 * scale, y + 1 * scale, 6 * scale, 6 * scale));
    QPainterPath body;
    body.moveTo(x + 1 * scale, y + 15 * scale);
    body.cubicTo(x + 1 * scale, y + 8 * scale, x + 13 * scale, y + 8 * scale, x + 13 * scale, y + 15 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

QPixmap blank()
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The same picture when the item is selected, so it stays legible on the highlight.
QIcon iconOf(const QPixmap& pixmap)
{
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QIcon drawUser(bool active)
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawPerson(p, active ? QColor(60, 150, 80) : QColor(160, 160, 160), 1, 1, 1.1);
    if (!active) {
        // A red cross over the lower right corner: the account cannot log in.
        p.setPen(QPen(QColor(200, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(17, 17));
        p.drawLine(QPointF(17, 11), QPointF(11, 17));
    }
    p.end();
    return iconOf(pixmap);
}

QIcon drawGroup()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawPerson(p, QColor(230, 160, 60), 6, 1, 0.85);
    drawPerson(p, QColor(60, 150, 80), 0, 5, 0.85);
    p.end();
    return iconOf(pixmap);
}

}  // namespace

QIcon objectIcon(int image)
{
    static const QIcon group = drawGroup();
    static const QIcon active = drawUser(true);
    static const QIcon inactive = drawUser(false);
    switch (image) {
    case ImageGroup:
        return group;
    case ImageActiveUser:
        return active;
    case ImageInactiveUser:
        return inactive;
    default:
        return {};
    }
}

}  // namespace kv::users
