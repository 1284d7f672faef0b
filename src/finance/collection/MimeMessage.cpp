#include "finance/collection/MimeMessage.h"

#include <QDateTime>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace kv::finance_collection {

namespace {

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t'))
            return false;
    return true;
}

QByteArray quotedName(const QString& name)
{
    QString safe = name;
    safe.remove(u'"').remove(u'\r').remove(u'\n').remove(u'\\');
    return "\"" + MimeMessage::encodeHeader(safe) + "\"";
}

}  // namespace

QStringList MimeMessage::parseAddresses(const QString& text)
{
    QStringList out;
    for (const QString& piece : text.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        QString address = piece.trimmed();
        const int lt = int(address.indexOf(u'<'));
        const int gt = int(address.indexOf(u'>'));
        if (lt >= 0 && gt > lt)
            address = address.mid(lt + 1, gt - lt - 1).trimmed();
        if (!address.isEmpty())
            out << address;
    }
    return out;
}

QString MimeMessage::addressProblem(const QString& address)
{
    bool fits = address.count(u'@') == 1 && !address.startsWith(u'@') && !address.endsWith(u'@');
    QString shown;
    for (const QChar c : address) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        if (control || c.isSpace() || QStringLiteral(",;<>()[]\\\"").contains(c))
            fits = false;
        // Control characters are shown as escapes so that the log line stays one line.
        shown += control ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    }
    return fits ? QString() : QStringLiteral("Endereço de e-mail inválido: \"%1\"").arg(shown);
}

QByteArray MimeMessage::encodeHeader(const QString& text)
{
    QString clean = text;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    if (isAscii(clean))
        return clean.toLatin1();
    return "=?UTF-8?B?" + clean.toUtf8().toBase64() + "?=";
}

QString MimeMessage::contentTypeOf(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name() : QStringLiteral("application/octet-stream");
}

QByteArray MimeMessage::toBytes() const
{
    auto clean = [](const QString& address) {
        QString a = address;
        return a.remove(u'\r').remove(u'\n').toUtf8();
    };
    QByteArray out;
    out += "From: " + clean(from) + "\r\n";
    if (!to.isEmpty()) {
        QByteArrayList list;
        for (const QString& a : to)
            list << clean(a);
        out += "To: " + list.join(", ") + "\r\n";
    }
    if (!cc.isEmpty()) {
        QByteArrayList list;
        for (const QString& a : cc)
            list << clean(a);
        out += "Cc: " + list.join(", ") + "\r\n";
    }
    out += "Subject: " + encodeHeader(subject) + "\r\n";
    out += "Date: " +
           QLocale::c()
               .toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "))
               .toLatin1() +
           QDateTime::currentDateTime().toString(QStringLiteral("t")).toLatin1() + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "X-Priority: " + QByteArray::number(priority) + "\r\n";
    if (!readReceiptTo.isEmpty())
        out += "Disposition-Notification-To: " + clean(readReceiptTo) + "\r\n";

    const QByteArray boundary =
        "=_kv_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    for (const Part& part : parts) {
        out += "\r\n--" + boundary + "\r\n";
        out += "Content-Type: " + part.contentType.toLatin1();
        if (!part.fileName.isEmpty())
            out += "; name=" + quotedName(part.fileName);
        out += "\r\nContent-Transfer-Encoding: base64\r\n";
        if (!part.contentId.isEmpty()) {
            out += "Content-ID: <" + clean(part.contentId) + ">\r\n";
            out += "Content-Disposition: inline; filename=" + quotedName(part.fileName) + "\r\n";
        } else if (!part.fileName.isEmpty()) {
            out += "Content-Disposition: attachment; filename=" + quotedName(part.fileName) + "\r\n";
        }
        out += "\r\n" + base64Lines(part.body);
    }
    out += "\r\n--" + boundary + "--\r\n";
    return out;
}

}  // namespace kv::finance_collection
