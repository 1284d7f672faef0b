#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance_collection {

// An Internet message with MIME parts, written as the bytes an SMTP server
// receives (CR LF line ends, 7-bit: texts and files are base64).
class MimeMessage {
public:
    struct Part {
        QString contentType;  // "text/html; charset=UTF-8", "application/pdf" ...
        QByteArray body;
        QString fileName;   // attachment name; empty for a text part
        QString contentId;  // for an inline picture
    };

    QString from;
    QStringList to;
    QStringList cc;
    QString subject;
    int priority = 3;  // X-Priority: 1 high, 3 normal, 5 low
    QString readReceiptTo;
    QList<Part> parts;

    // The addresses of a list typed as text, separated by "," or ";".
    static QStringList parseAddresses(const QString& text);
    // Empty when `address` is one plain address (one '@', no blank, no
    // control character, no separator or bracket); else the message naming it.
    static QString addressProblem(const QString& address);
    // A header text, encoded (RFC 2047) when it is not plain ASCII.
    static QByteArray encodeHeader(const QString& text);
    // The MIME type of a file by its name ("application/octet-stream" when
    // nothing is known).
    static QString contentTypeOf(const QString& fileName);

    QByteArray toBytes() const;
};

}  // namespace kv::finance_collection
