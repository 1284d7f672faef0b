#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

namespace kv::reportgen {

// Personalised letters: a rich-text template's {Grupo.Campo} placeholders
// filled with the data of the company and of each client or supplier of a
// range of reduced codes.
enum class DestinatarioDaCarta { Cliente, Fornecedor };

// The merge query, its range bound as :CLIENTEI and :CLIENTEF: each party
// joined with its own company; clients of status "A" only, suppliers of
// every status.
QString consultaDaCarta(DestinatarioDaCarta d);
// Its rows on the main connection, read-only, column names upper-cased.
QList<QVariantMap> partesDaCarta(DestinatarioDaCarta d, const QString& inicial, const QString& final);

// The placeholders and their values for one row, in the order they are
// filled. The issue date is `emissao`, typed as `dataDigitada`.
QList<std::pair<QString, QString>> valoresDaCarta(const QVariantMap& linha, DestinatarioDaCarta d,
                                                  const QDate& emissao, const QString& dataDigitada);

// One letter per row, the template filled for each, in one document with
// a page break before each letter after the first. Its rich text.
QByteArray cartasMescladas(const QByteArray& modelo, const QList<QVariantMap>& linhas, DestinatarioDaCarta d,
                           const QDate& emissao, const QString& dataDigitada);

}  // namespace kv::reportgen
