#include "app/AccountIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kv::app {

AccountState accountState(const QString& usDesativada, const QString& usDataExpirar, const QDate& today)
{
    if (usDesativada == QLatin1String("S"))
        return AccountState::Inactive;
    QString digits = usDataExpirar;
    digits.remove(u'/').remove(u' ').remove(u'_');
    if (digits.isEmpty())
        return AccountState::Active;
    const QDate expiry = QDate::fromString(usDataExpirar.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!expiry.isValid() || expiry <= today)
        return AccountState::Inactive;
    return AccountState::Active;
}

namespace {

// A head and shoulders, in the given colour, at (x, y) in a 16-pixel cell.
void drawPerson(QPainter& p, const QColor& colour, qreal x, qreal y, qreal scale = 1.0)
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

// The same picture when the row is selected, so it stays legible on the highlight.
QIcon iconOf(const QPixmap& pixmap)
{
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QPixmap blank()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon drawAccount(bool active)
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawPerson(p, active ? QColor(60, 150, 80) : QColor(160, 160, 160), 0, 0);
    if (!active) {
        // A red cross over the lower right corner: the account cannot log in.
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(14.5, 14.5));
        p.drawLine(QPointF(14.5, 9), QPointF(9, 14.5));
    }
    p.end();
    return iconOf(pixmap);
}

QIcon drawGroup()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawPerson(p, QColor(230, 160, 60), 4, 0, 0.8);
    drawPerson(p, QColor(60, 150, 80), 0, 3, 0.8);
    p.end();
    return iconOf(pixmap);
}

} // namespace

QIcon accountIcon(AccountState state)
{
    static const QIcon active = drawAccount(true);
    static const QIcon inactive = drawAccount(false);
    return state == AccountState::Active ? active : inactive;
}

QIcon groupIcon()
{
    static const QIcon icon = drawGroup();
    return icon;
}

} // namespace kv::app
